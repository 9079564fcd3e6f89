/*
 * Switches between two objects depending on whether promotion is enabled, and replays an animation
 * at intervals while the promoted one is active. Update starts a round and EndPlayAnimation closes
 * it, restarting the timer.
 */
#include "promotion/MoreGameAnimation.h"

#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotSystemManagers.h"
#include "ui/named/UITween.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& item, bool shown) {
    // Calls SetActive only on a change, since Update comes here every frame.
    if (item && item->activeSelf() != shown) item->SetActive(shown);
}

}  // namespace

void MoreGameAnimation::Update() {
    PromotSystem::PromotSystemManagers* manager = PromotSystem::PromotSystemManagers::Instance();
    const bool promoting = manager && manager->enablePromot();
    Show(hasObject, promoting);
    Show(noObject, !promoting);
    if (!hasObject || !hasObject->activeSelf()) return;
    timer += engine::Time::unscaledDeltaTime();
    // The timer is cleared only when a round ends, so `timeDuration` is the pause between rounds,
    // not between starts.
    if (isPlaying || timer <= timeDuration) return;
    isPlaying = true;
    if (!yoAnimation) {
        EndPlayAnimation();
        return;
    }
    if (yoAnimation->loop <= 0) {
        yoAnimation->PlayOnce([self = engine::Ref<MoreGameAnimation>(this)] {
            if (self) self->EndPlayAnimation();
        }, true);
    } else {
        yoAnimation->PlayOnce(nullptr, true);
        // With `loop` above 0 no end callback is passed; half a second of real time ends the round
        // instead.
        engine::Tweens::DelayedCall(0.5f, [self = engine::Ref<MoreGameAnimation>(this)] {
            if (self) self->EndPlayAnimation();
        }).SetUpdate(engine::UpdateType::Real).SetLink(this);
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    isPlaying = false;
    timer = 0.0f;
    UITween::ShowTween("yojoShake");
}

}  // namespace game
