#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Draws one limb of an animated character to a target, easing in over half a second each
// time it is enabled.
class SetIKPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Animator> animator;
    engine::AvatarIKGoal type = engine::AvatarIKGoal::LeftFoot;
    engine::Vector3 offset;  // in the target's space
    float weight = 0.0f;
    engine::Vector3 pos;

    void OnEnable() override { weight = 0.0f; }
    void OnAnimatorIK(int layer) override;
};

}  // namespace game
