#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "levels/joints/JointItem.h"

namespace engine {
class Transform;
}

namespace game {

// A joint that stretches its root: the value is one axis of the local scale. Refreshed, it
// stretches so that its end (`unitLength` long at scale 1) reaches `targetConnect`.
class ScaleLocalItem : public JointItems::JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float unitLength = 1.0f;

    using JointItem::FreshItem;
    void Init() override;
    void SetCurrentValue(float value) override;
    void FreshItem() override;
};

}  // namespace game
