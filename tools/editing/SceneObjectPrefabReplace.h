#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/runtime/ObjectTemplate.h"
#include "tools/editing/SceneObjectPrefabList.h"

namespace game {

// The settings of the object-to-template replacement tool, and the layout copy it does.
class SceneObjectPrefabReplace : public engine::Behaviour {
public:
    engine::Ref<engine::ObjectTemplate> targetPrefab;
    engine::Ref<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;

    // Gives target the name (unless usePrefabName), parent, sibling index, layout and
    // rotation of source, and its scale unless ignoreLocalScale. A rectangle source needs a
    // rectangle target: otherwise the null-reference error stops it after the name, parent
    // and sibling index.
    static void CopyTransformInfo(engine::Transform* source, engine::Transform* target, bool usePrefabName,
                                  bool ignoreLocalScale);
};

}  // namespace game
