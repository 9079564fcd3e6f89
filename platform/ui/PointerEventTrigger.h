#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {

// Raises scene-bound events when a pointer presses and lifts on its object, so content can
// bind hold-to-act controls (pedals, steering buttons) that a click alone cannot drive.
class PointerEventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    SceneEvent onPointerDown;
    SceneEvent onPointerUp;

    void OnPointerDown(PointerEventData&) override {
        if (isActiveAndEnabled()) onPointerDown.Invoke();
    }
    void OnPointerUp(PointerEventData&) override {
        if (isActiveAndEnabled()) onPointerUp.Invoke();
    }
};

}  // namespace engine
