#include "ui/tabs/WidgetConflictDetect.h"

#include "ui/WidgetManager.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace game {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return false;
    return stack->CheckTopWidget(id) || (!requireTopWidget && stack->CheckWidget(id));
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    for (WidgetName id : ids)
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    return false;
}

bool WidgetConflictDetect::CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }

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
    UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
    UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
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
