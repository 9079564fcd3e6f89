#include "ui/WidgetName.h"

#include <string>

namespace game::Tessaly::Widget {

std::string WidgetNameToString(WidgetName id) {
    switch (id) {
        case WidgetName::TopBar: return "TopBar";
        case WidgetName::ShopPanle: return "ShopPanle";
        case WidgetName::SettingPanel: return "SettingPanel";
        case WidgetName::DailyPanel: return "DailyPanel";
        case WidgetName::LevelPanel: return "LevelPanel";
        case WidgetName::None: return "None";
    }
    // Values outside the members print as their number, as the id's text would.
    return std::to_string(static_cast<int>(id));
}

}  // namespace game::Tessaly::Widget
