#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// Opens the house-ad panel of the scene with this button's key word.
class InterstitalHouseAdPanelButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
