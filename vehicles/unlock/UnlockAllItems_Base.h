#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/NotificationCenter.h"
#include "services/AnalyticsEvent.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace game {

// An offer that unlocks every record of a list at once and shows itself only while one of
// them is still locked. Its price and kind buttons are the scene values of its panel. Every
// offer of a scene refreshes on "PurchaseRewardEvent", so they stay in step with each other.
template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    engine::Ref<UnlockTypePanel> unlockTypePanel;
    // Notifications posted, in order, after a successful unlock; scene values.
    std::vector<std::string> unlockSuccessMessages{std::string()};
    std::vector<std::shared_ptr<T>> allDatas;

    void Start() override {
        if (unlockTypePanel) {
            unlockTypePanel->UpdatePriceTexts();
            unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
            // Through the virtual, so a derived offer's own success runs.
            unlockTypePanel->SetUnlockSuccessCallback(
                UnlockAction<>(this, "UnlockAllSuccess", [this] { UnlockAllSuccess(); }));
        }
        engine::NotificationCenter::Default().AddObserver(this, "PurchaseRewardEvent");
    }

    void SetDatas(std::vector<std::shared_ptr<T>> datas) {
        allDatas = std::move(datas);
        FreshState();
    }
    void FreshState() { gameObject()->SetActive(IsInShowCondition()); }
    void PurchaseRewardEvent() { FreshState(); }

    virtual void UnlockAllSuccess() {
        for (const auto& record : allDatas)
            if (record) SetItemUnlock(*record);
        for (const std::string& message : unlockSuccessMessages)
            if (!message.empty()) engine::NotificationCenter::Default().PostNotification(this, message);
        FreshState();
        engine::NotificationCenter::Default().PostNotification(this, "PurchaseRewardEvent");
    }
    virtual void SetItemUnlock(T& record) { record.set_isunlcok(true); }
    virtual bool IsInShowCondition() {
        for (const auto& record : allDatas)
            if (record && !record->isunlcok()) return true;
        return false;
    }
};

// The same offer for goods kept in limited number; unlocking one is the same flag.
template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    void SetItemUnlock(T& record) override { record.set_isunlcok(true); }
};

}  // namespace game
