/*
 * Ties a marker object and a place in the level's target lists to the running state of a mission
 * node. Init hides the marker, start shows it and joins a list, and completion hides it and leaves
 * that list. Completion by driving in counts only while the node is active.
 */
#include "levels/nodes/GuidePointNode.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "levels/minimap/MiniMapPoint.h"

namespace game {

void GuidePointNode::Awake() {
    if (!isOther || !view) return;
    if (auto* point = view->GetComponent<MiniMapPoint>()) point->uiColor = engine::Color::red();
    if (auto* renderer = view->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", engine::Color::red());
}

void GuidePointNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void GuidePointNode::SetViewActive(bool value) {
    if (view) view->SetActive(value);
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    SetViewActive(false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    SetViewActive(true);
    RegisterTarget(true);
}

void GuidePointNode::MissionComplete() {
    SetViewActive(false);
    // The base call can start the next node, so a following guide point may join its list before
    // this one leaves.
    MissionNode::MissionComplete();
    RegisterTarget(false);
}

void GuidePointNode::OnTriggerEnter(engine::Collider* other) {
    if (isActive && other && other->gameObject()->name() == "ParkCube") MissionComplete();
}

void GuidePointNode::RegisterTarget(bool add) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    InGameMission* mission = rule ? rule->ingameMission.get() : nullptr;
    if (!mission) {
        // Only a failed join is reported; on removal there is simply nothing left to leave.
        if (add) engine::Debug::LogError("Guide point " + name() + " finds no level targets to join", this);
        return;
    }
    // Fixed on joining and only read on removal.
    if (add) registeredAsOther_ = isOther;
    auto& list = registeredAsOther_ ? mission->othertarget : mission->mainTarget;
    if (add) {
        list.emplace_back(transform());
    } else {
        // A point that never joined is not found, and the list stays as it is.
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& t) { return t.get() == transform(); });
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace game
