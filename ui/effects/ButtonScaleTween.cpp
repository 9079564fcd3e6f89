/*
 * Tweens the button's own transform on unscaled time, so the feedback also plays while the time
 * scale is 0.
 */
#include "ui/effects/ButtonScaleTween.h"

#include "platform/tween/TransformTween.h"
#include "platform/tween/UpdateType.h"

namespace game {

void ButtonScaleTween::ScaleTo(engine::Vector3 target) {
    engine::TransformTween::Scale(transform(), target, tweenTime).SetEase(ease).SetUpdate(engine::UpdateType::Unscaled);
}

}  // namespace game
