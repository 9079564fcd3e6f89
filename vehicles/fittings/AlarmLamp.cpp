/*
 * Launches one endless tween on start and needs no Update: 0.3 seconds to red, then 0.3 seconds
 * back to the flare's own starting colour.
 */
#include "vehicles/fittings/AlarmLamp.h"

#include "platform/tween/Tweens.h"

namespace game {

void AlarmLamp::Start() {
    if (!light) return;
    engine::LensFlare* flare = light.get();
    engine::Tweens::To([flare] { return flare->color; }, [flare](engine::Color c) { flare->color = c; },
                       engine::Color::red(), 0.3f)
        .SetTarget(flare)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
