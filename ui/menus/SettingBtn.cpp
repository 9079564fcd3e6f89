/*
 * Turns the toggle's result into the "setBtn" tween: hidden on Closed, shown on Opened, untouched
 * on NoStack, when no panel has changed.
 */
#include "ui/menus/SettingBtn.h"

#include "ui/menus/PanelToggle.h"
#include "ui/named/UITween.h"

namespace game {

void SettingBtn::settingClick() {
    const PanelToggleResult result = TogglePanel(Tessaly::Widget::WidgetName::SettingPanel);
    if (result == PanelToggleResult::Closed)
        UITween::HideTween("setBtn");
    else if (result == PanelToggleResult::Opened)
        UITween::ShowTween("setBtn");
}

}  // namespace game
