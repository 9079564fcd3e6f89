#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The sound switches and the audio components that scenes place.
void RegisterSoundTypes(engine::TypeRegistry& registry);

}  // namespace game
