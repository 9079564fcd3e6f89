#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/ObjectTemplate.h"
#include "levels/nodes/EasyPrefabsStringData.h"

namespace game {

// The tree form of a capture, flattened into EasyPrefabNodeData entries afterwards.
struct EasyPrefabNodeDataTree {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 angle;
    engine::Vector3 scale = engine::Vector3::one();
    engine::Ref<engine::ObjectTemplate> prefab;
    std::vector<EasyPrefabsStringData> exData;
    std::vector<EasyPrefabNodeDataTree> list;
};

}  // namespace game
