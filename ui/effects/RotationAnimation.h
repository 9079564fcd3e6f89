#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/LoopingEffect.h"

namespace game {

// Loops a rect's local Euler angles from startValue to endValue.
class RotationAnimation : public LoopingEffect {
public:
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;
    engine::RotateMode rotateMode = engine::RotateMode::Fast;

protected:
    engine::Tween Begin() override;
    void Kill() override;
};

}  // namespace game
