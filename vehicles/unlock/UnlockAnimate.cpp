/*
 * Plays a scale pop on two icons towards sizes recorded once in Start, so repeated shakes cannot
 * shrink them step by step.
 */
#include "vehicles/unlock/UnlockAnimate.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"

namespace game {

namespace {

void Pop(engine::Transform* icon, engine::Vector3 size) {
    if (!icon) return;
    icon->set_localScale(size * 0.5f);
    engine::TransformTween::Scale(icon, size, 0.5f).SetEase(engine::Ease::OutElastic);
}

}  // namespace

engine::Transform* UnlockAnimate::Icon(size_t index) const { return index < list.size() ? list[index].get() : nullptr; }

void UnlockAnimate::Start() {
    if (engine::Transform* icon = Icon(0)) s1 = icon->localScale();
    if (engine::Transform* icon = Icon(1)) s2 = icon->localScale();
}

void UnlockAnimate::shake() {
    // The first icon follows 0.1 seconds after the second, while the second's half-second pop is
    // still running.
    Invoke("Play2", 0.0f);
    Invoke("Play1", 0.1f);
}

void UnlockAnimate::Play1() { Pop(Icon(0), s1); }

void UnlockAnimate::Play2() { Pop(Icon(1), s2); }

}  // namespace game
