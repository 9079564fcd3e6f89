/*
 * Maps pointer events to scale tweens: a press heads for scaleTarget, while release and exit both
 * head for oldScale, so sliding off a held button restores it too.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// Press feedback: the button grows while pressed and shrinks back on release or exit.
class ButtonScaleTween : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    engine::Ease ease = engine::Ease::OutExpo;
    // The resting scale is a setting, not read from the transform: a button that rests at 0.8
    // needs 0.8 here, or it ends at 1 after a press.
    engine::Vector3 oldScale{1.0f, 1.0f, 1.0f};

    void OnPointerDown(engine::PointerEventData&) override { ScaleTo(scaleTarget); }
    void OnPointerUp(engine::PointerEventData&) override { ScaleTo(oldScale); }
    void OnPointerExit(engine::PointerEventData&) override { ScaleTo(oldScale); }

private:
    void ScaleTo(engine::Vector3 target);
};

}  // namespace game
