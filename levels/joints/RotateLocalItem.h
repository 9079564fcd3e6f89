#pragma once

#include "levels/joints/JointItem.h"

namespace game::JointItems {

// A joint that turns its root: the value is one local Euler angle. With `unlimit` over a full
// turn (limits 360 apart) it is endless: the angle wraps and the action never ends.
class RotateLocalItem : public JointItem {
public:
    bool unlimit = false;

    using JointItem::CheckEndActionFlag;
    using JointItem::SetActionDirection;
    using JointItem::SetTargetValue;
    bool CheckEndActionFlag(float& value, float low, float high) override;
    void SetTargetValue(float value, bool immediately) override;
    void SetActionDirection(int direction, float newTarget) override;
    void SetCurrentValue(float value) override;

    bool CheckRotationLoop() const;
    void ToggleUnlimit(bool flag) { unlimit = flag; }

private:
    float Wrap(float value) const;
};

}  // namespace game::JointItems
