/*
 * Puts a rect at startValue and tweens it to endValue; Kill goes by the rect, not by this
 * component, and both do nothing without an item.
 */
#include "ui/effects/AnchorPositionAnimation.h"

#include "platform/tween/Tweens.h"

namespace game {

engine::Tween AnchorPositionAnimation::Begin() {
    if (!item) return {};
    item->set_anchoredPosition3D(startValue);
    return engine::Tweens::To(item.get(), &engine::RectTransform::anchoredPosition3D,
                              &engine::RectTransform::set_anchoredPosition3D, endValue, duration);
}

void AnchorPositionAnimation::Kill() {
    if (item) engine::Tweens::Kill(item.get());
}

}  // namespace game
