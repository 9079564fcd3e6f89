#pragma once

#include <string>

#include "ui/WidgetName.h"

namespace game::Tessaly::Widget {

// One row of the panel database: where the panel's template is and how the stack treats it.
struct WidgetData {
    WidgetName Id = WidgetName::TopBar;
    std::string perfabPath;
    // Keep the instance after a pop and reuse it at the next push.
    bool PoolOnLoad = false;
    // A dialog pushed over a dialog replaces it.
    bool dialogWidget = false;
};

}  // namespace game::Tessaly::Widget
