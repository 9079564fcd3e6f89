#pragma once

#include "levels/nodes/MissionNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// Waits for the dinosaur to be shut in the cage ("eatFoodComplete"), then lets it ride on the
// truck and completes. Only the first notice after its start counts.
class EatEventComplete : public MissionNode {
public:
    engine::Ref<engine::GameObject> usercar;
    engine::Ref<engine::GameObject> dinosaur;

    void Start() override;
    void MissionStart() override;
    void eatFoodComplete();

private:
    bool loaded_ = false;
};

}  // namespace game
