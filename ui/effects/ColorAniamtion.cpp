/*
 * Tweens currentValue from startValue to endValue and recolours the graphic from the gradient at
 * each step.
 */
#include "ui/effects/ColorAniamtion.h"

#include "platform/tween/Tweens.h"

namespace game {

void ColorAniamtion::Refresh() {
    if (item) item->color = colorGradient.Evaluate(currentValue);
}

engine::Tween ColorAniamtion::Begin() {
    currentValue = startValue;
    Refresh();
    // The lambdas hold a bare this, so the tween must not outlive the component; OnDestroy kills
    // it by this same target.
    return engine::Tweens::To([this] { return currentValue; },
                              [this](float v) {
                                  currentValue = v;
                                  Refresh();
                              },
                              endValue, duration)
        .SetTarget(this);
}

void ColorAniamtion::Kill() { engine::Tweens::Kill(this); }

}  // namespace game
