#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "levels/joints/JointItem.h"

namespace engine {
class Transform;
}

namespace game::JointItems {

// A telescopic line: its value is the distance to `targetConnect`, and its range the sum of
// its connected segments' ranges over `initLength`; each segment is set to the line's percent.
// It writes no transform itself.
class LineItem : public JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float initLength = 0.0f;

    using JointItem::FreshItem;
    void Init() override;
    void SetCurrentValue(float value) override;
    void FreshItem() override;
};

}  // namespace game::JointItems
