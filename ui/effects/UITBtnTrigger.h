#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace game::Tessaly::Widget {

enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

// Shows or hides the panel tweens of a list of names on a click, a release or a press.
class UITBtnTrigger : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
public:
    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    void OnPointerClick(engine::PointerEventData&) override { Trigger(UITweenButtonEventType::OnClick); }
    void OnPointerUp(engine::PointerEventData&) override { Trigger(UITweenButtonEventType::OnUp); }
    void OnPointerDown(engine::PointerEventData&) override { Trigger(UITweenButtonEventType::OnDown); }

private:
    void Trigger(UITweenButtonEventType happened);
};

}  // namespace game::Tessaly::Widget
