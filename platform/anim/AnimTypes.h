#pragma once

namespace engine {
class TypeRegistry;
// Registers the animation component types by name.
void RegisterAnimTypes(TypeRegistry& registry);
}  // namespace engine
