#pragma once

namespace engine {
class TypeRegistry;
// Registers the asset types (TextAsset, TextureAsset, ObjectTemplate, DataAsset, the base of
// data records) and LoadSceneMode by name.
void RegisterRuntimeTypes(TypeRegistry& registry);
}  // namespace engine
