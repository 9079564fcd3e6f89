#pragma once

#include <string>

namespace game::Tessaly::Widget {

// The panel ids. 5 and 6 are unused; None names no panel.
enum class WidgetName {
    TopBar = 0,
    ShopPanle = 1,
    SettingPanel = 2,
    DailyPanel = 3,
    LevelPanel = 4,
    None = 7,
};

// The member name ("LevelPanel"); the number as text for a value that names no member.
std::string WidgetNameToString(WidgetName id);

}  // namespace game::Tessaly::Widget
