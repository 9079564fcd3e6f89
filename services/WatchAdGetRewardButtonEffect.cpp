/*
 * Each frame the scale moves toward nowValue, enlarged by the clickvalue share while pressed, by
 * at most deltaTime. The pointer handlers only flip clickDir; Update does the movement.
 */
#include "services/WatchAdGetRewardButtonEffect.h"

#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

void WatchAdGetRewardButtonEffect::OnPointerDown(engine::PointerEventData&) {
    if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(engine::PointerEventData&) {
    if (clickEffect) clickDir = 0;
}

void WatchAdGetRewardButtonEffect::Update() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 target = engine::Vector3::one() * (nowValue + nowValue * clickvalue * clickDir);
    transform()->set_localScale(engine::Vector3::MoveTowards(transform()->localScale(), target, dt));
    // Stopping here freezes nowValue, yet the press swell above still works.
    if (!IsAnimate) return;
    nowValue += dt * nowDir * 0.2f;
    if (nowValue > animteValue + 1.0f) nowDir = -1;
    if (nowValue < 1.0f) nowDir = 1;
}

}  // namespace game
