#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
// Registers the UI framework's component types, data asset and enums by name.
void RegisterGameUiTypes(engine::TypeRegistry& registry);
}  // namespace game
