/*
 * Polls the panel stack each frame and reapplies the look of its items when the answer changes.
 * The static checks turn the panel list into one flag, CheckState compares that flag with the
 * previous one, and SetState passes it on to activity, scale and position.
 */
#include "ui/tabs/WidgetConflictDetect.h"

#include "ui/WidgetManager.h"

namespace game {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

namespace {
// An item is switched only when it differs, so its enable and disable handlers run on a change.
void SetItemsActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const engine::Ref<engine::GameObject>& item : items)
        if (item && item->activeSelf() != flag) item->SetActive(flag);
}
}  // namespace

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return false;
    // Being on top is enough in either mode; the wider search of the stack runs when
    // requireTopWidget is off.
    return stack->CheckTopWidget(id) || (!requireTopWidget && stack->CheckWidget(id));
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    for (WidgetName id : ids)
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    // An empty list ends here, so its items count as available.
    return false;
}

bool WidgetConflictDetect::CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }

// Applies the state without touching the two flags. If a listed panel is open and preStateFlag
// still has its default true, the first CheckState compares false with true and applies the same
// state once more.
void WidgetConflictDetect::Start() { SetState(CheckAvailable()); }

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) {
        preStateFlag = stateFlag;
        SetState(stateFlag);
    }
}

void WidgetConflictDetect::SetState() {
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetState(bool flag) {
    SetItemsActive(setActiveItems, flag);
    SetItemsActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(const engine::Vector3& scale) {
    for (const engine::Ref<engine::RectTransform>& item : scaleItems)
        if (item) item->set_localScale(scale);
}

void WidgetConflictDetect::SetPosition(const engine::Vector3& anchoredPosition3D) {
    for (const engine::Ref<engine::RectTransform>& item : positionItems)
        if (item) item->set_anchoredPosition3D(anchoredPosition3D);
}

}  // namespace game
