/*
 * Runs the ploughing step of a mission: starting it switches the HUD to the coverage bar and makes
 * this node a main target, and completing it undoes both. In between, Update passes the coverage
 * from PlantationLevelMission to the bar and tests it against missionPesent.
 */
#include "levels/plantation/PloughNode.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "levels/plantation/PlantationLevelMission.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"

namespace game {

void PloughNode::Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

PlantationLevelMission* PloughNode::Fields() {
    // The scene is searched only until a level is found; after that the stored one is used.
    if (!plantationLevelMission)
        plantationLevelMission =
            engine::Ref<PlantationLevelMission>(engine::GameObject::FindObjectOfType<PlantationLevelMission>());
    return plantationLevelMission.get();
}

void PloughNode::Start() {
    MissionNode::Start();
    Show(view, false);
    Show(mapPoint, false);
}

void PloughNode::MissionStart() {
    MissionNode::MissionStart();
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ChangeToPloughPesent();
    Show(view, true);
    Show(mapPoint, true);
    RegisterTarget(true);
}

void PloughNode::Update() {
    if (!isActive) return;
    PlantationLevelMission* fields = Fields();
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!fields || !rule) return;
    rule->FreshPloughPessent(fields->missionOffsetFinishPercent);
    // The test is strict: with the default 99 and a percentOffset of 10, 90 of 100 triggers give
    // 99 and do not complete, while 91 do. As the measure is clamped to 100, a missionPesent of
    // 100 or more would never be passed.
    if (missionPesent < fields->missionOffsetFinishPercent) MissionComplete();
}

void PloughNode::MissionComplete() {
    // The target and the HUD are put back before the base class completes the node.
    RegisterTarget(false);
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ChangeToMap();
    Show(mapPoint, false);
    MissionNode::MissionComplete();
}

void PloughNode::RegisterTarget(bool add) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    InGameMission* mission = rule ? rule->ingameMission.get() : nullptr;
    if (!mission) return;
    auto& list = mission->mainTarget;
    if (add) {
        list.emplace_back(transform());
        return;
    }
    // Takes out one entry, the first that points to this node, and leaves the other targets in
    // their order.
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& t) { return t.get() == transform(); });
    if (it != list.end()) list.erase(it);
}

}  // namespace game
