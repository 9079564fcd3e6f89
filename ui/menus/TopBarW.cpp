/*
 * Connects the bar's two buttons to handlers in Awake and releases them in DestroyWidget. The
 * click handlers go through TogglePanel and use its result to set the daily icon or play "setBtn";
 * OnShopClick and OnSettingClick push their panels directly, so they do not toggle.
 */
#include "ui/menus/TopBarW.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/WidgetManager.h"
#include "ui/menus/PanelToggle.h"
#include "ui/menus/SettingPanelW.h"
#include "ui/named/UITween.h"

namespace game {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

namespace {
// Null when the holder is unset, in which case Awake adds no listener.
engine::Button* ButtonOf(const engine::Ref<ButtonWithTwoState>& holder) {
    return holder ? holder->gameObject()->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void TopBarW::Awake() {
    // Replaces the panel's own creation step: the tween is found on first use instead.
    if (auto* b = ButtonOf(dailyButton)) dailyConnection_ = b->onClick.AddListener(this, [this] { DailyClick(); });
    if (auto* b = ButtonOf(settingButton))
        settingConnection_ = b->onClick.AddListener(this, [this] { settingClick(); });
    engine::NotificationCenter::Default().AddObserver(this, "ChangeAllToOff");
}

void TopBarW::Init() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->set_anchoredPosition({0.0f, 0.0f});
}

// Disconnects ahead of the base teardown, so neither button can call back into the bar once that
// has begun.
void TopBarW::DestroyWidget() {
    dailyConnection_.Disconnect();
    settingConnection_.Disconnect();
    Widget::DestroyWidget();
}

void TopBarW::ChangeAllToOff() {
    if (dailyButton) dailyButton->ChangeToOff();
}

void TopBarW::DailyClick() {
    if (TogglePanel(WidgetName::DailyPanel) == PanelToggleResult::Closed) {
        if (dailyButton) dailyButton->ChangeToOff();
    } else if (dailyButton) {
        dailyButton->ChangeToOn();
    }
}

void TopBarW::settingClick() {
    // TogglePanel hides the top panel, which may be the daily one, so the daily button is switched
    // off first.
    ChangeAllToOff();
    const PanelToggleResult result = TogglePanel(WidgetName::SettingPanel);
    if (result == PanelToggleResult::Closed)
        UITween::HideTween("setBtn");
    else if (result == PanelToggleResult::Opened)
        UITween::ShowTween("setBtn");
}

void TopBarW::OnShopClick() {
    if (WidgetManager* stack = WidgetManager::Instance()) stack->Push(WidgetName::ShopPanle, true, false, false, false, true);
}

void TopBarW::OnSettingClick() {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return;
    stack->Push(WidgetName::SettingPanel, true, false, false, false, true);
    // Looked up after the push, since the widget has to be on the stack to be found. A null lookup
    // and a widget of another class both make the cast null and end in the error below.
    if (auto* panel = dynamic_cast<SettingPanelW*>(stack->GetWidget(WidgetName::SettingPanel)))
        panel->SetColor();
    else
        engine::Debug::LogError("The SettingPanel template carries no SettingPanelW");
}

}  // namespace game
