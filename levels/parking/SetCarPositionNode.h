#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace game {

// Puts the player's vehicle at this node (position and heading), starting itself on its
// first frame; it waits for the vehicle when the car has not been spawned yet.
class SetCarPositionNode : public MissionNode {
public:
    engine::Ref<engine::GameObject> view;

    void Start() override;
    void MissionInit() override;
    void MissionStart() override;
    void SetCarPosition();
};

}  // namespace game
