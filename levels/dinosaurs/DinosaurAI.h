#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"

namespace game {

// The walk from the bait into the truck's cage, enabled when the dinosaur has eaten.
class DinosaurAI : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kAimDistance = 4.0f;

    float speed = 5.0f;
    engine::Ref<engine::CharacterController> cc;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> dinosaurPos;
    bool isStart = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StartWalk();
};

}  // namespace game
