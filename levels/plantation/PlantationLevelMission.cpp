/*
 * Builds the fields of a level from its maps and measures how much of them is ploughed. Loading
 * clears what was there, then gives each map a parent, a copy of its ground and one field per
 * usable record. Every field built gets a link back to this object, through which
 * PlantationMission asks for a new count when a trigger is struck off. PloughNode reads the
 * resulting missionOffsetFinishPercent to fill the bar and end the mission.
 */
#include "levels/plantation/PlantationLevelMission.h"

#include <string>

#include "platform/core/Mathf.h"
#include "platform/runtime/Instantiate.h"
#include "levels/plantation/PlantationLevelMap.h"
#include "levels/plantation/PlantationMission.h"
#include "levels/plantation/PlantationMissionPrefabLoader.h"

namespace game {

void PlantationLevelMission::Start() {
    if (autoLoad) LoadLevelMission();
}

void PlantationLevelMission::Update() {
    // Recounts every frame when set; otherwise the count is renewed by loading and by fields that
    // lose a trigger.
    if (autoFreshMissionState) FreshMissionFinishState();
}

void PlantationLevelMission::ClearLevelMission() {
    // Everything in the list goes, including fields that were assigned to it rather than built
    // here. The percentages keep their values until the next count.
    for (const auto& field : missions)
        if (field) engine::Object::Destroy(field->gameObject());
    missions.clear();
    for (const auto& land : landShowObjs)
        if (land) engine::Object::Destroy(land.get());
    for (const auto& made : madeParents_) {
        if (!made) continue;
        // The slot is emptied but kept, so the other parents stay at the index of their map and
        // the next load makes a new parent here.
        for (auto& parent : missionParents)
            if (parent.get() == made.get()) parent = engine::Ref<engine::Transform>();
        engine::Object::Destroy(made->gameObject());
    }
    madeParents_.clear();
    landShowObjs.clear();
}

void PlantationLevelMission::LoadLevelMission() {
    ClearLevelMission();
    for (size_t i = 0; i < levelMaps.size(); ++i) {
        PlantationLevelMap* map = levelMaps[i].get();
        if (!map) continue;
        // Parents are matched to maps by index; a missing or empty one is made below, while a
        // given one is used with the placement it has.
        engine::Transform* parent = i < missionParents.size() ? missionParents[i].get() : nullptr;
        if (!parent) {
            // Tile maps lie in their own x-y plane: turned a quarter about x they lie flat.
            auto* made = engine::GameObject::Create("MissionMap:" + std::to_string(i));
            parent = made->transform();
            parent->SetParent(transform(), false);
            parent->set_localPosition(engine::Vector3::zero());
            parent->set_localEulerAngles(engine::Vector3(90, 0, 0));
            parent->set_localScale(map->transform()->localScale());
            madeParents_.emplace_back(parent);
            if (i < missionParents.size()) missionParents[i] = engine::Ref<engine::Transform>(parent);
            else missionParents.emplace_back(parent);
        }
        if (map->landSurface) {
            engine::GameObject* land = engine::Instantiate(map->landSurface.get(), parent);
            if (land) {
                land->transform()->set_localPosition(engine::Vector3::zero());
                land->transform()->set_localEulerAngles(engine::Vector3::zero());
                landShowObjs.emplace_back(land);
            }
        }
        PlantationMissionPrefabLoader* loader = map->prefabLoader.get();
        // Without a loader the map still has its parent and ground, but no fields.
        if (!loader) continue;
        for (const auto& record : map->levelDatas) {
            if (record.prefabName.empty()) continue;
            // A name the loader does not know yields its default template, so the record is
            // skipped only when that is missing too or holds no field.
            PlantationMission* field = loader->InstantiateMission(loader->GetPrefab(record.prefabName));
            if (!field) continue;
            record.SetData(*field, parent);
            // Without this link SubOne would shorten the field's list but not renew the
            // percentages.
            field->levelMission = engine::Ref<PlantationLevelMission>(this);
            missions.emplace_back(field);
        }
    }
    FreshMissionFinishState();
}

void PlantationLevelMission::FreshMissionFinishState() {
    int done = 0, total = 0;
    for (const auto& field : missions) {
        if (!field) continue;
        done += field->FinishCount();
        total += field->number;
    }
    if (total <= 0) {
        missionFinishPercent = missionOffsetFinishPercent = 0.0f;
        return;
    }
    const float ratio = static_cast<float>(done) / static_cast<float>(total);
    // The offset lets a level reach 100 with some triggers left: with percentOffset 10, 10 of 11
    // struck off gives 100 here, while the true coverage is about 90.9. The clamp holds 11 of 11,
    // which would be 110, at 100.
    missionOffsetFinishPercent = engine::Mathf::Clamp(ratio * (percentOffset + 100.0f), 0.0f, 100.0f);
    missionFinishPercent = ratio * 100.0f;
}

}  // namespace game
