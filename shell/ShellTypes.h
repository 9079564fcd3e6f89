#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the shell's component types, their fields and named methods.
void RegisterShellTypes(engine::TypeRegistry& registry);

}  // namespace game
