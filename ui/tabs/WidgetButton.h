#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/WidgetName.h"
#include "ui/WidgetPushData.h"
#include "ui/tabs/ThreeStateButton.h"

namespace game {

// A button that opens its panel, or closes it when it is already on top, and lights its state
// item while that panel (or that tab of the composite on top) is showing.
class WidgetButton : public engine::Behaviour {
public:
    bool togglePushAndPopClick = true;
    float actionDelayTime = 0.0f;  // real seconds between the click and the action
    engine::Ref<engine::Button> button;
    engine::Ref<ThreeStateButton> widgetStateItem;
    Tessaly::Widget::WidgetPushData widgetData{Tessaly::Widget::WidgetName::DailyPanel, true, false, false, false, true};

    void Start() override;
    void Update() override;

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPushClick();
    void OnPopClick();
    static bool CheckTopWidget(Tessaly::Widget::WidgetName id);
    void Reset() { button = gameObject()->GetComponent<engine::Button>(); }
};

}  // namespace game
