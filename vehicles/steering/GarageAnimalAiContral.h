#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// A garage animal: stands in its idle pose or wanders, drawing its state at random (six in
// ten idle) for a very long stay. Its wandering components run only in the walk state.
class GarageAnimalAiContral : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> idleState;  // shown while idle
    float walkTime = 0.0f;
    float idleTime = 0.0f;
    int idleWeight = 6;
    bool isIdleState = false;
    bool isWalkState = false;

    void ChangeState();
    float getRdTime() const;
    // Starts or stops the object's wander behaviour, locomotion and agent together.
    void isWalk(bool walk);

    void Start() override;
    void Update() override;
};

}  // namespace game
