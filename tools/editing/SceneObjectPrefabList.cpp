/*
 * Keeps a list of templates in name order and finds one by exact name; null entries are cleared
 * before sorting, so the neighbour check can dereference each pair.
 */
#include "tools/editing/SceneObjectPrefabList.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "shell/ExtensityMethod.h"

namespace game {

void SceneObjectPrefabList::SortPrefabList() {
    ExtensityMethod::ClearNullItem(prefabs);
    ExtensityMethod::SortByName(prefabs, false);
    // After sorting, equal names are adjacent, so one pass finds them: three alike at 0, 1 and 2
    // log two errors.
    for (size_t i = 1; i < prefabs.size(); ++i) {
        if (prefabs[i]->name() != prefabs[i - 1]->name()) continue;
        engine::Debug::LogError(gameObject()->name() +
                                    engine::Format("Error name Conflict with element index {0} and {1}",
                                                   static_cast<int>(i - 1), static_cast<int>(i)),
                                gameObject());
    }
}

engine::ObjectTemplate* SceneObjectPrefabList::GetPrefab(std::string_view name) const {
    engine::ObjectTemplate* found = nullptr;
    for (const auto& prefab : prefabs)
        if (prefab->name() == name) found = prefab.get();
    return found;
}

}  // namespace game
