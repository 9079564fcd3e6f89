/*
 * Moves sp to endsp when the trigger is entered; hideimage and then showimage run first, so sp is
 * enabled before the tween starts.
 */
#include "dev/levels/boxTrigger.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTween.h"

namespace game {

void boxTrigger::OnTriggerEnter(engine::Collider*) {
    engine::Debug::Log("触发");
    hideimage();
    showimage();
    moveImage();
}

void boxTrigger::hideimage() {
    if (sp) sp->set_enabled(false);
}

void boxTrigger::showimage() {
    if (sp) sp->set_enabled(true);
}

void boxTrigger::moveImage() {
    if (!sp || !endsp) return;
    // The target is read once here, so a later move of endsp is not followed.
    engine::TransformTween::Move(sp->transform(), endsp->transform()->position(), time).SetLink(this);
}

}  // namespace game
