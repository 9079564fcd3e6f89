#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "levels/nodes/EasyPrefabNodeData.h"
#include "levels/nodes/EasyPrefabNodeDataTree.h"

namespace engine {
class Transform;
}

namespace game {

// A tree holder of a level template: builds its stored, flattened node tree beneath itself
// on its first frame (with `AutoCreat`), and captures a built tree back into that list when
// a level is authored from a scene.
class EasyPrefabNode : public engine::Behaviour {
public:
    std::string assetName;
    std::string tag1;
    std::string tag2;
    std::string tag3;
    bool CreatBySelf = false;
    bool AutoCreat = false;
    std::vector<EasyPrefabNodeData> nodeList;

    void Start() override;

    void LoadAsset();
    void CleanNodes();

    // Authoring: captures the holder's children (those that are holders themselves).
    void GetNowData();
    void ReadFromTransfrom(engine::Transform* parent, EasyPrefabNodeDataTree& tree);
    void TreeDataToUseData(const std::vector<EasyPrefabNodeDataTree>& list, int depth);
    void FreashAssetName();

private:
    static EasyPrefabNodeDataTree Capture(engine::Transform* child, EasyPrefabNode& holder);
};

}  // namespace game
