#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The screen services, the world markers and the frame-rate displays that scenes place.
void RegisterScreenTypes(engine::TypeRegistry& registry);

}  // namespace game
