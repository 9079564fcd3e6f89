#pragma once

namespace engine {
class TypeRegistry;
// The terrain component, its data asset and the data's records.
void RegisterTerrainTypes(TypeRegistry& registry);
}  // namespace engine
