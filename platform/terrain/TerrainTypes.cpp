/*
 * Gives the terrain structs and classes string names in a TypeRegistry and pairs each listed field
 * name with a member pointer. A member that is added to one of these types but not listed here
 * stays unknown to the registry.
 */
#include "platform/terrain/TerrainTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"

namespace engine {

void RegisterTerrainTypes(TypeRegistry& registry) {
    registry.Record<TreePrototype>("TreePrototype").Field("prefab", &TreePrototype::prefab);
    registry.Record<TreeInstance>("TreeInstance")
        .Field("position", &TreeInstance::position)
        .Field("widthScale", &TreeInstance::widthScale)
        .Field("heightScale", &TreeInstance::heightScale)
        .Field("rotation", &TreeInstance::rotation)
        .Field("prototypeIndex", &TreeInstance::prototypeIndex);
    registry.Record<SplatPrototype>("SplatPrototype").Field("texture", &SplatPrototype::texture);
    registry.Record<DetailPrototype>("DetailPrototype")
        .Field("prototype", &DetailPrototype::prototype)
        .Field("prototypeTexture", &DetailPrototype::prototypeTexture);
    // TerrainData declares this function a friend, which is what allows pointers to its private
    // members here. The registered names leave out the trailing underscore, so "size" reaches
    // size_.
    registry.Type<TerrainData>("TerrainData")
        .Base<DataAsset>()
        .Field("size", &TerrainData::size_)
        .Field("treePrototypes", &TerrainData::treePrototypes_)
        .Field("treeInstances", &TerrainData::treeInstances_)
        .Field("splatPrototypes", &TerrainData::splatPrototypes_)
        .Field("detailPrototypes", &TerrainData::detailPrototypes_);
    registry.Type<Terrain>("Terrain").Base<Component>().Field("terrainData", &Terrain::terrainData);
}

}  // namespace engine
