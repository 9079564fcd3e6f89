/*
 * Writes one joint value into the root's local scale and, on refresh, computes that value from the
 * distance to targetConnect.
 */
#include "levels/joints/ScaleLocalItem.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace game {

void ScaleLocalItem::Init() { actionCurrentValue = Root()->localScale(); }

void ScaleLocalItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    Root()->set_localScale(actionCurrentValue);
    FreshConnectedItem();
}

void ScaleLocalItem::FreshItem() {
    if (!targetConnect) return;
    // A scale of 0 cannot be inverted: the target's local position would be meaningless.
    if (GetCurrentValue() == 0.0f) SetCurrentValue(1.0f);
    targetPointLocalPosition = UnscaledLocalPointOf(*targetConnect);
    if (unitLength == 0.0f) {
        engine::Debug::LogError("Scale joint " + name() + " has a unit length of 0", this);
        return;
    }
    // The length at scale 1 divides the measured distance: 3 units with a unitLength of 2 give a
    // scale of 1.5.
    SetCurrentValue(targetPointLocalPosition.magnitude() / unitLength);
}

}  // namespace game
