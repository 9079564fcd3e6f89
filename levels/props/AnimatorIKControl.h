#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// One limb goal of an AnimatorIKControl.
struct IKConfigure {
    bool ikActive = false;
    engine::AvatarIKGoal targetIk = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
};

// One bend hint (knee or elbow) of an AnimatorIKControl.
struct IKHintConfigure {
    bool ikActive = false;
    engine::AvatarIKHint targetIkHint = engine::AvatarIKHint::LeftKnee;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
};

// Holds a character's limbs on scene targets (hands on a wheel, feet on pedals). The target
// markers are hidden in play.
class AnimatorIKControl : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<IKConfigure> iKConfigures;
    std::vector<IKHintConfigure> iKHintConfigures;

    void Start() override { ToggleTargetTransformRender(false); }
    void OnAnimatorIK(int layer) override;

    void EnableRender() { ToggleTargetTransformRender(true); }
    void DisableRender() { ToggleTargetTransformRender(false); }
    void ToggleTargetTransformRender(bool flag);
    void SetIkControlWeight(float weight);
    void SetTargetIkControlWeight(engine::AvatarIKGoal goal, float weight);
    void SetIkHintControlWeight(float weight);
    void SetTargetIkHintControlWeight(engine::AvatarIKHint hint, float weight);
};

}  // namespace game
