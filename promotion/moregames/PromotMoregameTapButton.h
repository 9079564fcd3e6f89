#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotion/moregames/PromotMoregameTapButtonEvent.h"

namespace game::PromotSystem {

// A tab of the more-games window: raises its click with itself and shows itself on or off.
class PromotMoregameTapButton : public engine::Behaviour {
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Ref<engine::Image> stateImage;
    std::shared_ptr<engine::Sprite> onStateSprite;
    std::shared_ptr<engine::Sprite> offStateSprite;
    engine::Ref<engine::Text> stateLable;
    engine::Color onStateLableColor = engine::Color::white();
    engine::Color offStateLableColor = engine::Color::white();

    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetButtonStateView(bool flag);
};

}  // namespace game::PromotSystem
