#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the data components (Main, VexDataExtensions) and the unlock-kind enum by name.
// The records themselves are plain data reached through Main, not scene components.
void RegisterShellDataTypes(engine::TypeRegistry& registry);

}  // namespace game
