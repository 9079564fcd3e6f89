#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "ui/ITabbedWidget.h"
#include "ui/Widget.h"
#include "ui/WidgetName.h"
#include "ui/tabs/ThreeStateButton.h"

namespace game::Tessaly::Widget {

// A panel made of tabs: each tab is a child panel with its tab button. The stack pushes the
// composite and then brings the requested tab to the front; only one tab is shown at a time.
class CompositieWidget : public Widget, public ITabbedWidget {
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;
    };

    bool hasInited = false;
    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) override;
    bool IsCurrentTab(WidgetName id) const override { return currentElement.tabWidget && currentElement.id == id; }
    void ChangeToTopAavaiableWidget();
    // Shows or hides a tab's button; hiding the shown tab moves to the first one still offered.
    // A widget that is none of the tabs is ignored.
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    // Once: every tab takes its element's id, is hidden without tween and loses its choice.
    void CheckInitTabWidgets();
    TabWidgetElement* GetTabWidget(WidgetName id);
    void SortTabWidgets();
    void UpdateWidget() override;
    void Update() override { UpdateWidget(); }

private:
    bool updating_ = false;
    bool cycleReported_ = false;
};

}  // namespace game::Tessaly::Widget
