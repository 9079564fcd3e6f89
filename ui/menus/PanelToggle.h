#pragma once

#include "ui/WidgetName.h"

namespace game {

// The menus' panel toggle: a press on the button of the open panel closes it, a press on
// another panel's button replaces the top panel with it.
enum class PanelToggleResult { Closed, Opened, NoStack };

PanelToggleResult TogglePanel(Tessaly::Widget::WidgetName id);

}  // namespace game
