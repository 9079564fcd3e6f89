/*
 * Copies what a terrain's data refers to into plain lists for the inspector. Reset takes the
 * Terrain on the same object, and FreshData rebuilds the lists from it. TerrainTree converts a
 * single tree instance on its own; FreshData does not use it.
 */
#include "tools/editing/TerrainDataViewer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "tools/selector/AssetEquality.h"

namespace game {

TerrainDataViewer::TerrainTree::TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain) {
    const engine::TerrainData& data = *terrain.terrainData;
    const auto& prototypes = data.treePrototypes();
    // An index outside the prototype list leaves prefab empty: index 7 with three prototypes gives
    // the name " --> 7".
    const bool known = instance.prototypeIndex >= 0 && static_cast<size_t>(instance.prototypeIndex) < prototypes.size();
    if (known) prefab = prototypes[static_cast<size_t>(instance.prototypeIndex)].prefab;
    name = (prefab ? prefab->name() : std::string()) + " --> " + std::to_string(instance.prototypeIndex);
    const engine::Vector3 size = data.size();
    // Instance positions are fractions of the terrain's size, so 0.5 along a side of 200 becomes
    // 100.
    position = engine::Vector3(instance.position.x * size.x, instance.position.y * size.y, instance.position.z * size.z);
    rotation = instance.rotation;
    widthScale = instance.widthScale;
    heightScale = instance.heightScale;
    index = instance.prototypeIndex;
}

void TerrainDataViewer::Reset() { targetTerrain = gameObject()->GetComponent<engine::Terrain>(); }

void TerrainDataViewer::FreshData() {
    // Without live terrain data the lists keep their previous contents.
    if (!targetTerrain || !engine::IsAlive(targetTerrain->terrainData)) return;
    const engine::TerrainData& data = *targetTerrain->terrainData;
    prefabs.clear();
    for (const auto& p : data.treePrototypes()) prefabs.push_back(p.prefab);
    treeCount = data.treeInstanceCount();
    terrainTextures.clear();
    for (const auto& s : data.splatPrototypes()) terrainTextures.push_back(s.texture);
    detailObject.clear();
    detailTexture.clear();
    // Details sharing a template or texture are listed once, while prefabs keeps repeats so that
    // its positions match the prototype indices in treeId.
    for (const auto& d : data.detailPrototypes()) {
        if (d.prototype && std::none_of(detailObject.begin(), detailObject.end(),
                                        [&d](const auto& o) { return o.get() == d.prototype.get(); }))
            detailObject.push_back(d.prototype);
        if (engine::IsAlive(d.prototypeTexture) && !ContainsAsset(detailTexture, d.prototypeTexture))
            detailTexture.push_back(d.prototypeTexture);
    }
    treeId.clear();
    for (const auto& tree : data.treeInstances())
        if (std::find(treeId.begin(), treeId.end(), tree.prototypeIndex) == treeId.end()) treeId.push_back(tree.prototypeIndex);
    // Trees using prototypes 2, 0, 2 leave treeId as 0, 2.
    std::sort(treeId.begin(), treeId.end());
}

}  // namespace game
