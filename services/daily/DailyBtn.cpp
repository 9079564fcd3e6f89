/*
 * Hands the tap to TogglePanel with the daily panel's name.
 */
#include "services/daily/DailyBtn.h"

#include "ui/menus/PanelToggle.h"

namespace game {

void DailyBtn::DailyClick() { TogglePanel(Tessaly::Widget::WidgetName::DailyPanel); }

}  // namespace game
