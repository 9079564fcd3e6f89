#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the scene-change components (the changer, the loading scene, the keep-alive and
// the switcher's scene list) with their fields and named methods.
void RegisterShellSceneTypes(engine::TypeRegistry& registry);

}  // namespace game
