#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// A plain "rate us" button: it opens the store's rating page at once.
class RatemeButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    static void ShowGameRatePage();
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
