#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace engine {
class Collider;
}

namespace game {

// A drive-to point: while running it shows its marker and is a target of the guide arrow;
// the vehicle's parking collider ("ParkCube") entering its trigger completes it. "Other"
// points are drawn red and go to the level's other-target list.
class GuidePointNode : public MissionNode {
public:
    engine::Ref<engine::GameObject> view;
    bool isOther = false;

    // Colours the marker from the template's own isOther, before node data is applied.
    void Awake() override;
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void SetViewActive(bool value);
    // Adds (true) or removes this point from the running level's target list.
    void RegisterTarget(bool add);
    // The list it was added to, so a point whose isOther changed still leaves the right one.
    bool registeredAsOther_ = false;
};

}  // namespace game
