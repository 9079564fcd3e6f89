/*
 * Turns a click into one back step and, when asked, hides the button while no step is left.
 * OnBackClick filters quick repeats and calls OnBackAction, which tries the cached panels, then
 * the stack, then the back scene. NeedBackButton looks at the same three sources without taking a
 * step.
 */
#include "flow/back/MainBackButton.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "shell/scenes/ChangeScene.h"
#include "ui/WidgetManager.h"
#include "ui/tabs/WidgetPopAndCacheButton.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace game {

using Tessaly::Widget::WidgetManager;

void MainBackButton::Start() {
    // With the default interval of 1, even a click at time 0 passes, as 0 - (-1) is not below 1.
    lastClickTime = -1.0f;
    if (backButton) clickConnection_ = backButton->onClick.AddListener(this, [this] { OnBackClick(); });
}

void MainBackButton::OnDestroy() { clickConnection_.Disconnect(); }

void MainBackButton::OnBackClick() {
    const float now = engine::Time::realtimeSinceStartup();
    // A dropped click does not move lastClickTime: after one at 5.0, a click at 5.6 is ignored and
    // one at 6.0 passes.
    if (now - lastClickTime < clickMinInterval) {
        engine::Debug::LogError("Ignore Double Click");
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

bool MainBackButton::OnBackAction(engine::Component* aSender, const std::string& backSceneName) {
    WidgetManager* stack = WidgetManager::Instance();
    bool done = false;
    // Without a panel stack the cache cannot come back; the scene is then left as if it
    // held nothing, rather than reporting a restore that did not happen.
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false) && WidgetPopAndCacheButton::PushCacheWidgets()) {
        done = true;
    } else if (!stack || stack->nowStackSize() == 0) {
        // Also reached when the cache check passes but the restore fails.
        if (!backSceneName.empty()) {
            ChangeScene::StartChange(backSceneName, 2.0f);
            done = true;
        }
    } else {
        stack->Pop(true);
        done = true;
    }
    // Posted even when no step was taken.
    engine::NotificationCenter::Default().PostNotification(aSender, "SetAllUnchoosed");
    return done;
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
    WidgetManager* stack = WidgetManager::Instance();
    // Null entries must go before the count, or they would keep the button visible.
    if (stack) stack->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) return true;
    if (stack && stack->nowStackSize() > 0) return true;
    return !backSceneName.empty();
}

void MainBackButton::Update() {
    if (!checkifNeedItem) return;
    const bool need = NeedBackButton(backSceneName);
    // Zero scale hides the button but leaves its object active.
    if (backButton) backButton->transform()->set_localScale(need ? engine::Vector3::one() : engine::Vector3::zero());
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}

}  // namespace game
