#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/terrain/Terrain.h"

namespace game {

// Lists what a terrain uses: its tree templates and the ones its trees use, its paint
// textures and its details. An inspection command; it never changes the terrain.
class TerrainDataViewer : public engine::Behaviour {
public:
    // One tree instance in terrain units (relative to the terrain's origin).
    struct TerrainTree {
        TerrainTree() = default;
        TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain);

        std::string name;  // the template's name, " --> " and the prototype index
        engine::Vector3 position;
        float rotation = 0.0f;
        engine::Ref<engine::ObjectTemplate> prefab;
        float widthScale = 1.0f;
        float heightScale = 1.0f;
        int index = 0;
    };

    engine::Ref<engine::Terrain> targetTerrain;
    std::vector<engine::Ref<engine::ObjectTemplate>> prefabs;  // one per tree prototype, empty ones kept
    std::vector<std::shared_ptr<engine::Texture2D>> terrainTextures;
    int treeCount = 0;
    std::vector<int> treeId;  // the prototypes the trees use, ascending, each once
    std::vector<engine::Ref<engine::ObjectTemplate>> detailObject;
    std::vector<std::shared_ptr<engine::Texture2D>> detailTexture;

    void Reset();
    void FreshData();
};

}  // namespace game
