#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/runtime/ObjectTemplate.h"

namespace game {

// A named list of object templates that the replacement tool picks from by name.
class SceneObjectPrefabList : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ObjectTemplate>> prefabs;

    // Drops dead entries, sorts by name and logs every pair of neighbours with the same name
    // (nothing is removed: the designer decides which one goes).
    void SortPrefabList();
    // The last template of exactly that name, or nothing. A destroyed entry stops the lookup
    // with the null-reference error.
    engine::ObjectTemplate* GetPrefab(std::string_view name) const;
};

}  // namespace game
