#pragma once

#include "ui/WidgetName.h"

namespace game::Tessaly::Widget {

// The tabbed side of a composite panel, as the stack uses it: after a composite push it brings
// a tab to the front, and a tab id counts as on top while its tab is the current one. The
// composite panel class implements this next to deriving from Widget.
class ITabbedWidget {
public:
    virtual ~ITabbedWidget() = default;
    virtual void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) = 0;
    virtual bool IsCurrentTab(WidgetName id) const = 0;
};

}  // namespace game::Tessaly::Widget
