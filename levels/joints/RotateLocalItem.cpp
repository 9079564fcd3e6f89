/*
 * Turns the root by one angle that is either limited or endless. CheckRotationLoop decides which;
 * an endless angle is wrapped before the base class stores it, and its end check returns false.
 */
#include "levels/joints/RotateLocalItem.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace game::JointItems {

bool RotateLocalItem::CheckRotationLoop() const { return unlimit && Length() == 360.0f; }

float RotateLocalItem::Wrap(float value) const {
    // Keeps the angle within one turn that starts at the lower limit: with actionLimit.x at -180,
    // a value of 190 gives -180 + Repeat(370, 360) = -170.
    return actionLimit.x + engine::Mathf::Repeat(value - actionLimit.x, 360.0f);
}

bool RotateLocalItem::CheckEndActionFlag(float& value, float low, float high) {
    if (!CheckRotationLoop()) return JointItem::CheckEndActionFlag(value, low, high);
    value = Wrap(value);
    return false;
}

void RotateLocalItem::SetTargetValue(float value, bool immediately) {
    // A move to a target always stops on it.
    if (!immediately) unlimit = false;
    JointItem::SetTargetValue(value, immediately);
}

void RotateLocalItem::SetActionDirection(int direction, float newTarget) {
    if (Length() == 360.0f && targetValue != newTarget) unlimit = true;
    JointItem::SetActionDirection(direction, newTarget);
}

void RotateLocalItem::SetCurrentValue(float value) {
    if (CheckRotationLoop()) value = Wrap(value);
    JointItem::SetCurrentValue(value);
    Root()->set_localEulerAngles(actionCurrentValue);
    FreshConnectedItem();
}

}  // namespace game::JointItems
