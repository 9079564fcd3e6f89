#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace game {

class PlantationLevelMission;

// One field: small trigger volumes (tag "Goods") that a working plough strikes off one by one.
class PlantationMission : public engine::Behaviour {
public:
    engine::Ref<PlantationLevelMission> levelMission;
    int number = 11;  // triggers the field was made with
    std::vector<engine::Ref<engine::Collider>> missionTrigger;  // still to plough
    bool disactiveFinishTrigger = true;

    int FinishCount() const { return number - static_cast<int>(missionTrigger.size()); }
    // Only a listed trigger counts, once.
    void SubOne(engine::Collider* trigger);
    // Editor command: every trigger on the field and below it.
    void GetMissionTriggers();
};

}  // namespace game
