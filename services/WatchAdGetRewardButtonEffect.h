/*
 * Holds the state that the pointer handlers and Update share: the handlers set clickDir, and
 * Update turns it and nowValue into the scale.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game {

// The pulse of a reward button and its swell while pressed.
class WatchAdGetRewardButtonEffect : public engine::Behaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    // Height of the pulse above 1: at 0.1 nowValue swings between about 1.0 and 1.1, half a second
    // each way.
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1.0f;
    int nowDir = 1;
    int clickDir = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;
};

}  // namespace game
