/*
 * Finds a field template by name and makes fields from it, handing back nothing when no usable
 * field comes out, so callers must test the result.
 */
#include "levels/plantation/PlantationMissionPrefabLoader.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "levels/plantation/PlantationMission.h"

namespace game {

engine::ObjectTemplate* PlantationMissionPrefabLoader::GetPrefab(std::string_view name) const {
    engine::ObjectTemplate* found = nullptr;
    // The search runs to the end on purpose of the result: of two templates with the same name the
    // later one is returned.
    for (const auto& prefab : prefabList)
        if (prefab && prefab->rootName() == name) found = prefab.get();
    return found ? found : defaultPrefab.get();
}

PlantationMission* PlantationMissionPrefabLoader::InstantiateMission(const engine::ObjectTemplate* prefab) const {
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab);
    if (!copy) return nullptr;
    auto* field = copy->GetComponent<PlantationMission>();
    if (!field) {
        engine::Debug::LogError("Field template " + prefab->rootName() + " holds no PlantationMission", this);
        // The copy would otherwise stay in the scene with nobody holding it; the null field is
        // then returned.
        engine::Object::Destroy(copy);
    }
    return field;
}

}  // namespace game
