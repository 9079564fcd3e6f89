#pragma once

namespace engine {
class TypeRegistry;
// Registers the UI component types by name.
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
