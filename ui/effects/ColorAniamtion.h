#pragma once

#include "platform/core/Gradient.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "ui/effects/LoopingEffect.h"

namespace game {

// Loops a graphic's colour along a gradient; the promotion video player restarts it.
class ColorAniamtion : public LoopingEffect {
public:
    engine::Ref<engine::Graphic> item;
    engine::Gradient colorGradient;
    float currentValue = 0.0f;
    float startValue = 0.0f;
    float endValue = 0.0f;

    void Refresh();

protected:
    engine::Tween Begin() override;
    void Kill() override;
};

}  // namespace game
