#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "levels/joints/JointItem.h"

namespace engine {
class Transform;
}

namespace game::JointItems {

// A support that keeps aiming at `targetConnect` (a piston's cylinder at its rod), the target
// taking the same world rotation.
class TowardSupportItem : public JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    bool rotationAdjust = false;
    engine::Vector3 rotationAdjustValue;  // Euler degrees, in its own frame

    using JointItem::FreshItem;
    // Editor reset: the target is the sibling named like this joint with "Root" -> "Target".
    void Reset() override;
    void Init() override { FreshItem(); }
    void FreshItem() override;
};

}  // namespace game::JointItems
