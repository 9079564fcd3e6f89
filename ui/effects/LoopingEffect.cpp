/*
 * Kills the running tween before beginning again, so a repeated StartTween restarts the effect
 * rather than doubling it.
 */
#include "ui/effects/LoopingEffect.h"

#include "platform/tween/UpdateType.h"

namespace game {

void LoopingEffect::StartTween() {
    Kill();
    Begin()
        .SetLoops(loopCount, loopType)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetEase(easeType)
        .SetDelay(delay);
}

void LoopingEffect::EndTween() { Kill(); }

}  // namespace game
