#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/ObjectTemplate.h"

namespace engine {

class TypeRegistry;

// One kind of tree the terrain places: the template each instance shows.
struct TreePrototype {
    Ref<ObjectTemplate> prefab;
};

// One placed tree. The position is normalised to the terrain (0 to 1 on each axis).
struct TreeInstance {
    Vector3 position;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    float rotation = 0.0f;  // radians, as the terrain stores it
    int prototypeIndex = 0;
};

// One paint layer of the terrain's surface.
struct SplatPrototype {
    std::shared_ptr<Texture2D> texture;
};

// One kind of detail (grass, small rocks): an object to scatter, or a texture for billboards.
struct DetailPrototype {
    Ref<ObjectTemplate> prototype;
    std::shared_ptr<Texture2D> prototypeTexture;
};

// What a terrain is made of, as authored in a data file ({"$data": {"type": "TerrainData",
// ...}}). Read-only here: the game and the tools inspect terrains but never sculpt them.
class TerrainData : public DataAsset {
public:
    // Width (x), height (y) and length (z) in world units.
    Vector3 size() const { return size_; }
    const std::vector<TreePrototype>& treePrototypes() const { return treePrototypes_; }
    const std::vector<TreeInstance>& treeInstances() const { return treeInstances_; }
    int treeInstanceCount() const { return static_cast<int>(treeInstances_.size()); }
    const std::vector<SplatPrototype>& splatPrototypes() const { return splatPrototypes_; }
    const std::vector<DetailPrototype>& detailPrototypes() const { return detailPrototypes_; }

private:
    friend void RegisterTerrainTypes(TypeRegistry&);
    Vector3 size_{100.0f, 30.0f, 100.0f};
    std::vector<TreePrototype> treePrototypes_;
    std::vector<TreeInstance> treeInstances_;
    std::vector<SplatPrototype> splatPrototypes_;
    std::vector<DetailPrototype> detailPrototypes_;
};

}  // namespace engine
