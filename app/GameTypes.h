#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
// Registers the types of every library the game is made of, so scenes and templates can name
// any of them.
void RegisterGameTypes(engine::TypeRegistry& registry);
}  // namespace game
