/*
 * Posts "ChangeAllToOff", which TopBarW observes, and then toggles the shop panel, ignoring the
 * toggle's result.
 */
#include "ui/menus/ShopBtn.h"

#include "platform/runtime/NotificationCenter.h"
#include "ui/menus/PanelToggle.h"

namespace game {

void ShopBtn::shopClick() {
    engine::NotificationCenter::Default().PostNotification(this, "ChangeAllToOff");
    TogglePanel(Tessaly::Widget::WidgetName::ShopPanle);
}

}  // namespace game
