#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace game {

class PlantationLevelMission;

// The mission node of a ploughing level: while it runs the HUD shows the coverage bar, and it
// completes once the coverage measure passes `missionPesent`. Its fields are the level's
// PlantationLevelMission (the one in the scene when none is set).
class PloughNode : public MissionNode {
public:
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> mapPoint;
    engine::Ref<PlantationLevelMission> plantationLevelMission;
    float missionPesent = 99.0f;

    void Start() override;
    void Update() override;
    void MissionStart() override;
    void MissionComplete() override;

private:
    void Show(const engine::Ref<engine::GameObject>& object, bool value);
    PlantationLevelMission* Fields();
    void RegisterTarget(bool add);
};

}  // namespace game
