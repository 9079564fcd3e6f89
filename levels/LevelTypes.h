#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The level rule, the mission nodes, the node trees, the car nodes and the HUD of the play
// scene. Needs the engine's, the shell's and the UI's types registered first.
void RegisterLevelTypes(engine::TypeRegistry& registry);

}  // namespace game
