#pragma once

namespace engine {
class TypeRegistry;
// Registers the object-model types (Component, Behaviour, Transform) by name.
void RegisterCoreTypes(TypeRegistry& registry);
}  // namespace engine
