/*
 * Writes the start scale, then tweens the rect to the end scale; without an item, Begin returns an
 * empty tween.
 */
#include "ui/effects/ScaleAnimation.h"

#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"

namespace game {

engine::Tween ScaleAnimation::Begin() {
    if (!item) return {};
    item->set_localScale(startValue);
    return engine::TransformTween::Scale(item.get(), endValue, duration);
}

void ScaleAnimation::Kill() {
    if (item) engine::Tweens::Kill(item.get());
}

}  // namespace game
