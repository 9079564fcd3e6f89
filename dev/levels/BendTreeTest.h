#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/CharacterController.h"

namespace game {

// Trial walker for the animals' blend trees: the virtual sticks "VerticalAni" and
// "HorizontalAni" drive the animator and a character controller.
class BendTreeTest : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> cc;
    float VerticalValue = 0.0f;
    float HorizontalValue = 0.0f;
    float rotSpeed = 35.0f;
    float speed = 20.0f;
    float speedScale = 1.5f;
    float time = 0.0f;

    void Update() override { animatorTest(); }
    void animatorTest();
    void timeBox();
    // The share of `speed` a stick reading walks at.
    float SpeedFactor(float vertical) const;
};

}  // namespace game
