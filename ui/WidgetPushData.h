#pragma once

#include <memory>
#include <string>

#include "ui/WidgetName.h"

namespace game::Tessaly::Widget {

class Widget;

// A push request that buttons and scene data hold.
struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::TopBar;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;
    // A nested request; nothing reads it.
    std::shared_ptr<WidgetPushData> widgetData;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                   bool isPlayShowTween);

    // The composite push of the scene's manager with all seven values; nothing without a manager.
    Widget* Push() const;
    // "None, LevelPanel, True, False, False, False": ids by member name, the two tween flags
    // and the two flags of the panel below (the show flag is not listed).
    std::string ToString() const;
};

}  // namespace game::Tessaly::Widget
