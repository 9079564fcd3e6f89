/*
 * Gives each bar its own looping height tween, which runs until StopPlay replaces it with a
 * half-second tween down to zero. Empty slots are skipped.
 */
#include "vehicles/fittings/CarInsideRadio.h"

#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

engine::Tween SizeTo(engine::RectTransform* bar, engine::Vector2 size, float seconds) {
    return engine::Tweens::To(bar, &engine::RectTransform::sizeDelta, &engine::RectTransform::set_sizeDelta, size,
                              seconds);
}

}  // namespace

void CarInsideRadio::StartPlay() {
    for (auto& ref : bars) {
        if (!ref) continue;
        engine::RectTransform* bar = ref.get();
        // Random start, goal and duration keep the bars out of step: one may swing between 12 and
        // 80 in 0.4 s.
        bar->set_sizeDelta({kBarWidth, static_cast<float>(engine::Random::Range(0, 30))});
        float height = static_cast<float>(engine::Random::Range(50, 113));
        SizeTo(bar, {kBarWidth, height}, engine::Random::Range(0.3f, 0.5f))
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void CarInsideRadio::StopPlay() {
    for (auto& ref : bars) {
        if (!ref) continue;
        // The looping tween never ends by itself; left running, it would fight the sinking tween
        // over the bar's size.
        engine::Tweens::Kill(ref.get());
        SizeTo(ref.get(), {kBarWidth, 0.0f}, 0.5f);
    }
}

}  // namespace game
