#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"
#include "shell/data/VexUnlockTypeData.h"
#include "shell/data/VexUnlockTypeDataKeys.h"
#include "vehicles/unlock/UnlockAction.h"

namespace game {

// The unlock panel of one locked record (a car, or every record of an unlock-all offer): one
// button per unlock kind the record offers while it is locked, a mask per kind once it is
// owned. It takes the coins or plays a rewarded video and then answers its owner, who sets
// the record's flag; the panel itself never does.
//
// It also carries the small switches other screens use to turn groups of objects on and off.
// Those are written in this header so the widget and shell libraries can use them without
// linking the garage.
class UnlockTypePanel : public SDKComponent {
public:
    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;
    engine::SceneEvent successAdditionAction;
    UnlockAction<> successCallback;
    engine::Ref<engine::GameObject> unlockTypesRoot;
    engine::Ref<engine::GameObject> unlockTypeMaskRoot;
    engine::Ref<engine::Text> coinPriceText;
    engine::Ref<engine::GameObject> coinUnlockRoot;
    engine::Ref<engine::GameObject> coinUnlockMaskRoot;
    UnlockAction<> coinClickAnalyticsAction;
    UnlockAction<> coinSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> watchUnlockRoot;
    engine::Ref<engine::GameObject> watchUnlockMaskRoot;
    UnlockAction<> watchAdClickAnalyticsAction;
    UnlockAction<> watchAdSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> giftUnlockRoot;
    engine::Ref<engine::GameObject> giftUnlockMaskRoot;

    // ---- set-up by the owner

    // For a record with an unlock kind, an owned flag and a coin price.
    template <class T>
    void SetUnlockData(const T& record, UnlockAction<> callback) {
        const auto& kind = record.unlockType();
        SetUnlockData(kind ? kind->Key : std::string(), !record.isunlcok(), record.money(), std::move(callback));
    }
    void SetUnlockData(const std::string& unlockType, bool available, int coinPrice, UnlockAction<> callback);
    void SetUnlockType(const std::string& unlockType, bool available);
    void SetUnlockSuccessCallback(UnlockAction<> callback) { successCallback = std::move(callback); }
    // An empty keyword clears the four analytics actions; otherwise they log the unlock clicks
    // and successes by coins and by advert under the keyword current when they run.
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void SetUnlockAnalyticsAction(UnlockAction<> coinClick, UnlockAction<> coinSuccess, UnlockAction<> watchClick,
                                  UnlockAction<> watchSuccess);
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void UpdateCoinPriceText();

    // ---- buttons and answers

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    // A gift grants nothing yet; the button only proves it is wired.
    void UnLockByOnGift();
    void GoShop();
    void OnRewardAdCompleted() override;
    void UnlockSuccess();
    void ShowNoEnoughCoinsDialog();
    void ShowNoAdDialog();

    // ---- switches

    static void ToggleOjectActive(engine::GameObject* item, bool flag) {
        if (item && item->activeSelf() != flag) item->SetActive(flag);
    }
    template <class T>
    static void ToggleOjectActive(const engine::Ref<T>& item, bool flag) {
        ToggleOjectActive(ObjectOf(item.get()), flag);
    }
    template <class T>
        requires(!std::is_same_v<T, engine::GameObject>)
    static void ToggleOjectActive(T* component, bool flag) {
        ToggleOjectActive(ObjectOf(component), flag);
    }
    // Every entry, objects or components; missing entries are skipped.
    template <class T>
    static void ToggleOjectActive(std::span<const engine::Ref<T>> items, bool flag) {
        for (const engine::Ref<T>& item : items) ToggleOjectActive(ObjectOf(item.get()), flag);
    }
    template <class T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>& items, bool flag) {
        ToggleOjectActive(std::span<const engine::Ref<T>>(items), flag);
    }
    template <class T, size_t N>
    static void ToggleOjectActive(const engine::Ref<T> (&items)[N], bool flag) {
        ToggleOjectActive(std::span<const engine::Ref<T>>(items), flag);
    }

    static void ToggleButtonInteractable(engine::Button* button, bool flag) {
        if (button && button->interactable != flag) button->interactable = flag;
    }
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag) {
        for (const auto& b : buttons) ToggleButtonInteractable(b.get(), flag);
    }

    // True for an empty or missing kind text (every kind offered), else when the text holds
    // the kind's name: "CoinAndWatchAd" offers both coins and the advert.
    static bool UnlockTypeAvailable(std::string_view unlockType, VexUnlockTypeDataKeys kind);
    static bool UnlockTypeAvailable(const VexUnlockTypeData* unlockType, VexUnlockTypeDataKeys kind);
    static bool OnlyUnlockTypeAvailable(std::string_view unlockType, VexUnlockTypeDataKeys kind);
    static bool OnlyUnlockTypeAvailable(const VexUnlockTypeData* unlockType, VexUnlockTypeDataKeys kind);
    static bool CoinUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::Coin); }
    static bool WatchUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::WatchAd); }
    static bool GiftUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::Gift); }
    static bool CoinUnlockAvailable(const VexUnlockTypeData* t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::Coin); }
    static bool WatchUnlockAvailable(const VexUnlockTypeData* t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::WatchAd); }
    static bool GiftUnlockAvailable(const VexUnlockTypeData* t) { return UnlockTypeAvailable(t, VexUnlockTypeDataKeys::Gift); }
    static bool OnlyCoinUnlockAvailable(std::string_view t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::Coin); }
    static bool OnlyWatchUnlockAvailable(std::string_view t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::WatchAd); }
    static bool OnlyGiftUnlockAvailable(std::string_view t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::Gift); }
    static bool OnlyCoinUnlockAvailable(const VexUnlockTypeData* t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::Coin); }
    static bool OnlyWatchUnlockAvailable(const VexUnlockTypeData* t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::WatchAd); }
    static bool OnlyGiftUnlockAvailable(const VexUnlockTypeData* t) { return OnlyUnlockTypeAvailable(t, VexUnlockTypeDataKeys::Gift); }

    static void InvokeAction(const UnlockAction<>& action) {
        if (action) action();
    }
    static void InvokeAction(const engine::SceneEvent& actions) { actions.Invoke(); }

    // " null Action", or who is answered: target, " --> ", method, " -- ".
    template <class... Args>
    static std::string GetActionInfo(const UnlockAction<Args...>& action) {
        if (!action) return " null Action";
        return TargetText(action.target.get()) + " --> " + action.method + " -- ";
    }

    static std::shared_ptr<engine::Sprite> GetIcon(const std::string& path);

    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, std::span<const T> items, bool flag) {
        std::vector<T>& to = flag ? showList : hideList;
        to.insert(to.end(), items.begin(), items.end());
    }
    template <class T>
    static void RemoveRanger(std::vector<T>& list, std::span<const T> items) {
        for (const T& item : items) {
            auto it = std::find(list.begin(), list.end(), item);
            if (it != list.end()) list.erase(it);
        }
    }

private:
    static engine::GameObject* ObjectOf(engine::GameObject* item) { return item; }
    template <class T>
    static engine::GameObject* ObjectOf(T* component) {
        return component ? component->gameObject() : nullptr;
    }
    static std::string TargetText(const engine::Object* target);
    static void RunGuarded(const UnlockAction<>& action, const char* what);
};

}  // namespace game
