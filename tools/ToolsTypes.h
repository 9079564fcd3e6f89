#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
// The scene tools' components, their enums and records.
void RegisterToolsTypes(engine::TypeRegistry& registry);
}  // namespace game
