#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// Passes the pointer presses and releases of its object on to listeners in code, so a
// control can follow buttons that live on other objects.
class PointerListener : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The listener of `target`, added on first use; null for a null target.
    static PointerListener* Get(engine::GameObject* target);

    engine::Event<> onDown;
    engine::Event<> onUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
