#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/ObjectTemplate.h"
#include "levels/nodes/EasyPrefabsStringData.h"

namespace game {

// One entry of a stored node tree, in pre-order: the template to copy, where it goes under
// its parent, at which depth, and the node data for its mission node.
struct EasyPrefabNodeData {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 angle;
    engine::Vector3 scale = engine::Vector3::one();
    int depth = 0;
    engine::Ref<engine::ObjectTemplate> prefab;
    std::vector<EasyPrefabsStringData> exData;
    bool isFirsrOfChild = false;
};

}  // namespace game
