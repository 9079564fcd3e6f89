#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class PlantationLevelMap;
class PlantationMission;

// A ploughing level's fields, built from its maps' records, and their coverage.
class PlantationLevelMission : public engine::Behaviour {
public:
    std::vector<engine::Ref<PlantationLevelMap>> levelMaps;
    std::vector<engine::Ref<engine::Transform>> missionParents;  // one per map
    std::vector<engine::Ref<PlantationMission>> missions;
    bool autoFreshMissionState = false;
    float missionFinishPercent = 0.0f;        // true coverage
    float missionOffsetFinishPercent = 0.0f;  // shown and tested, 0 .. 100
    float percentOffset = 10.0f;
    std::vector<engine::Ref<engine::GameObject>> landShowObjs;
    bool autoLoad = false;

    void Start() override;
    void Update() override;

    void LoadLevelMission();
    // Destroys the fields, their grounds and the parents made for them; parents given in the
    // scene stay where the level put them.
    void ClearLevelMission();
    // With no triggers at all both measures stay 0: the level never completes.
    void FreshMissionFinishState();

private:
    std::vector<engine::Ref<engine::Transform>> madeParents_;
};

}  // namespace game
