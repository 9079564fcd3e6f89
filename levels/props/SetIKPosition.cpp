/*
 * Pulls one limb to a point given in the target's space, with weight rising by 2 per second: a
 * 0.02 s frame adds 0.04.
 */
#include "levels/props/SetIKPosition.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

void SetIKPosition::OnAnimatorIK(int) {
    if (!target || !animator) return;
    pos = target->TransformPoint(offset);
    weight = engine::Mathf::MoveTowards(weight, 1.0f, 2.0f * engine::Time::deltaTime());
    animator->SetIKPositionWeight(type, weight);
    animator->SetIKPosition(type, pos);
    animator->SetIKRotation(type, target->rotation());
}

}  // namespace game
