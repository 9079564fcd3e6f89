/*
 * Keeps the list of a field's triggers still to plough, from which its finished count follows, and
 * has the level recount whenever one is taken off.
 */
#include "levels/plantation/PlantationMission.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "levels/plantation/PlantationLevelMission.h"

namespace game {

void PlantationMission::SubOne(engine::Collider* trigger) {
    auto it = std::find_if(missionTrigger.begin(), missionTrigger.end(),
                           [trigger](const auto& c) { return trigger && c.get() == trigger; });
    if (it == missionTrigger.end()) return;
    // The trigger leaves the list before the recount, since FinishCount is number minus the list's
    // size: with 11 made and 8 left it gives 3.
    missionTrigger.erase(it);
    trigger->set_enabled(false);
    if (disactiveFinishTrigger) trigger->gameObject()->SetActive(false);
    if (levelMission) levelMission->FreshMissionFinishState();
}

void PlantationMission::GetMissionTriggers() {
    missionTrigger.clear();
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        if (c->isTrigger()) missionTrigger.emplace_back(c);
    // Taken together with the list, so that a freshly gathered field counts 0 finished.
    number = static_cast<int>(missionTrigger.size());
}

}  // namespace game
