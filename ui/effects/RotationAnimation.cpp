/*
 * Sets a rect's start angles and tweens to the end angles in the chosen rotateMode; Kill goes by
 * the rect.
 */
#include "ui/effects/RotationAnimation.h"

#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"

namespace game {

engine::Tween RotationAnimation::Begin() {
    if (!item) return {};
    item->set_localEulerAngles(startValue);
    return engine::TransformTween::LocalRotate(item.get(), endValue, duration, rotateMode);
}

void RotationAnimation::Kill() {
    if (item) engine::Tweens::Kill(item.get());
}

}  // namespace game
