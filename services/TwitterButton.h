#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// Opens the publisher's page on the social site.
class TwitterButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    static void OpenTwitter();
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
