#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the test builds' scene switcher, and hands the loading scene the game's fader
// for its plain (not background) change.
void RegisterUiSceneTypes(engine::TypeRegistry& registry);

}  // namespace game
