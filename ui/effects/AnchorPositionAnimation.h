#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/LoopingEffect.h"

namespace game {

// Loops a rect's anchored 3D position from startValue to endValue.
class AnchorPositionAnimation : public LoopingEffect {
public:
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;

protected:
    engine::Tween Begin() override;
    void Kill() override;
};

}  // namespace game
