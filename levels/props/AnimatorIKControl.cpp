/*
 * Passes the goals in iKConfigures and the hints in iKHintConfigures to the animator on each IK
 * pass, and shows or hides the meshes of the target objects. The weight setters write only to the
 * stored entries, so a new weight reaches the animator at the next OnAnimatorIK. Without an
 * animator the pass does nothing.
 */
#include "levels/props/AnimatorIKControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void AnimatorIKControl::ToggleTargetTransformRender(bool flag) {
    for (const auto& goal : iKConfigures) {
        if (!goal.targetTransform) continue;
        // A target without a MeshRenderer of its own is passed over, so bare transforms can serve
        // as targets.
        if (auto* renderer = goal.targetTransform->gameObject()->GetComponent<engine::MeshRenderer>())
            renderer->set_enabled(flag);
    }
}

void AnimatorIKControl::OnAnimatorIK(int) {
    if (!animator) return;
    for (const auto& goal : iKConfigures) {
        // Zero is written instead of skipping the entry, so a goal switched off or left without a
        // target gives its limb back to the animation whatever its stored weight.
        if (!goal.ikActive || !goal.targetTransform) {
            animator->SetIKPositionWeight(goal.targetIk, 0.0f);
            animator->SetIKRotationWeight(goal.targetIk, 0.0f);
            continue;
        }
        animator->SetIKPositionWeight(goal.targetIk, goal.weight);
        animator->SetIKRotationWeight(goal.targetIk, goal.weight);
        animator->SetIKPosition(goal.targetIk, goal.targetTransform->position());
        animator->SetIKRotation(goal.targetIk, goal.targetTransform->rotation());
    }
    for (const auto& hint : iKHintConfigures) {
        if (!hint.ikActive || !hint.targetTransform) {
            animator->SetIKHintPositionWeight(hint.targetIkHint, 0.0f);
            continue;
        }
        animator->SetIKHintPosition(hint.targetIkHint, hint.targetTransform->position());
        animator->SetIKHintPositionWeight(hint.targetIkHint, hint.weight);
    }
}

void AnimatorIKControl::SetIkControlWeight(float weight) {
    for (auto& goal : iKConfigures) goal.weight = weight;
}

void AnimatorIKControl::SetTargetIkControlWeight(engine::AvatarIKGoal target, float weight) {
    // Entries sharing this goal all get the weight; with no match nothing changes.
    for (auto& goal : iKConfigures)
        if (goal.targetIk == target) goal.weight = weight;
}

void AnimatorIKControl::SetIkHintControlWeight(float weight) {
    for (auto& hint : iKHintConfigures) hint.weight = weight;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::AvatarIKHint target, float weight) {
    for (auto& hint : iKHintConfigures)
        if (hint.targetIkHint == target) hint.weight = weight;
}

}  // namespace game
