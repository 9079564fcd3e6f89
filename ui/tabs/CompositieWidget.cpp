/*
 * Shows one tab's widget at a time and keeps the tab buttons in step with it. Switching goes
 * through ChangeToWidget, which hides the current widget, shows the next and remembers it in
 * currentElement. The first switch or toggle also prepares all tabs, and UpdateWidget passes
 * updates on to a separate list of widgets.
 */
#include "ui/tabs/CompositieWidget.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game::Tessaly::Widget {

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    hasInited = true;
    for (TabWidgetElement& element : tabWidgets) {
        if (element.tabWidget) {
            // ToggleTabWidget finds a tab by its widget's own id, so that id has to match the list
            // entry first.
            element.tabWidget->set_Id(element.id);
            element.tabWidget->Hide(false);
        }
        if (element.tabButton) element.tabButton->SetChoosed(false);
    }
}

// The pointer leads into tabWidgets and holds only until the list is resized or sorted. With
// duplicate ids the first entry wins.
CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (TabWidgetElement& element : tabWidgets)
        if (element.id == id) return &element;
    return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    if (currentElement.tabWidget && currentElement.id == id) return;
    TabWidgetElement* next = GetTabWidget(id);
    // Checked before anything is hidden, so an unknown id leaves the current tab showing.
    if (!next) {
        engine::Debug::LogError(gameObject()->name() + " -> Didn't contain target widget :" + WidgetNameToString(id) +
                                    " -> " + engine::ToText(engine::Time::time()),
                                gameObject());
        return;
    }
    if (currentElement.tabWidget) {
        currentElement.tabWidget->Hide(isPlayHideTween);
        if (currentElement.tabButton) currentElement.tabButton->SetChoosed(false);
    }
    if (next->tabButton) next->tabButton->SetChoosed(true);
    if (next->tabWidget) {
        // Puts the new widget after its siblings in draw order, so it covers an old one that is
        // still fading out.
        next->tabWidget->transform()->SetAsLastSibling();
        next->tabWidget->Show(isPlayShowTween);
    }
    // A copy, so sorting tabWidgets later does not change which tab counts as current.
    currentElement = *next;
}

// Takes the first entry in list order whose button is active. If there is none, the current tab
// stays.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& element : tabWidgets) {
        if (element.tabButton && element.tabButton->gameObject()->activeSelf()) {
            ChangeToWidget(element.id, true, true);
            return;
        }
    }
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (!tabWidget) return;
    TabWidgetElement* element = GetTabWidget(tabWidget->Id());
    if (!element) return;
    if (element->tabButton && element->tabButton->gameObject()->activeSelf() != flag)
        element->tabButton->gameObject()->SetActive(flag);
    // The button is already inactive by now, so the search for a replacement passes over the tab
    // being closed.
    if (!flag && currentElement.tabWidget.get() == tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::SortTabWidgets() {
    // Entries without a button get -1 and move to the front, keeping their order: indices 2, none,
    // 0 become none, 0, 2.
    auto index = [](const TabWidgetElement& e) { return e.tabButton ? e.tabButton->transform()->GetSiblingIndex() : -1; };
    std::stable_sort(tabWidgets.begin(), tabWidgets.end(),
                     [&](const TabWidgetElement& a, const TabWidgetElement& b) { return index(a) < index(b); });
}

void CompositieWidget::UpdateWidget() {
    // A list that leads back here, naming this widget or a composite that names it, would
    // recurse without end; the way back is skipped.
    if (updating_) {
        if (!cycleReported_)
            engine::Debug::LogError(gameObject()->name() + " -> autoUpdateWidgets leads back to itself; skipped",
                                    gameObject());
        // Stays set, so repeated updates log the loop just once.
        cycleReported_ = true;
        return;
    }
    updating_ = true;
    struct Done {
        bool& flag;
        // Clears the flag however the function is left, even by an exception; otherwise later
        // updates would be taken for a loop and skipped.
        ~Done() { flag = false; }
    } done{updating_};
    for (const engine::Ref<Widget>& widget : autoUpdateWidgets)
        if (widget) widget->UpdateWidget();
}

}  // namespace game::Tessaly::Widget
