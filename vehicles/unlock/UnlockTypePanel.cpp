/*
 * Switches the parts of an unlock panel to fit a record's kind text, and carries out the unlock
 * behind its buttons. Set-up stores the price and the owner's callback, then picks the open or the
 * masked version of each part. A coin unlock finishes inside the button call, while an advert
 * unlock only sends a request there and resumes when the reward is reported. Both paths meet in
 * UnlockSuccess, which answers the owner first and then fires the scene's additional event.
 */
#include "vehicles/unlock/UnlockTypePanel.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "ui/WidgetName.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/menus/PanelToggle.h"

namespace game {

using engine::Debug;
using Tessaly::Widget::WidgetName;

namespace {

std::string Now() { return engine::ToText(engine::Time::time()); }

// UnlockTypeAvailable looks for these names inside a record's key, so each must match the spelling
// used in the data, including case.
const char* KindName(VexUnlockTypeDataKeys kind) {
    switch (kind) {
        case VexUnlockTypeDataKeys::None: return "None";
        case VexUnlockTypeDataKeys::Coin: return "Coin";
        case VexUnlockTypeDataKeys::WatchAd: return "WatchAd";
        case VexUnlockTypeDataKeys::CoinAndWatchAd: return "CoinAndWatchAd";
        case VexUnlockTypeDataKeys::Gift: return "Gift";
    }
    return "";
}

}  // namespace

// ---- set-up

void UnlockTypePanel::SetUnlockData(const std::string& unlockType, bool available, int coinPrice,
                                    UnlockAction<> callback) {
    // The price is stored before the switch below, because SetUnlockType writes the coin label
    // from it.
    coin = coinPrice;
    successCallback = std::move(callback);
    SetUnlockType(unlockType, available);
}

void UnlockTypePanel::SetUnlockType(const std::string& unlockType, bool available) {
    // For "CoinAndWatchAd" the coin and watch tests are true and the gift test false. An available
    // record then shows the coin and watch roots, an owned one their two masks, and both gift
    // objects are off in either case.
    const bool byCoin = CoinUnlockAvailable(unlockType);
    const bool byWatch = WatchUnlockAvailable(unlockType);
    const bool byGift = GiftUnlockAvailable(unlockType);
    ToggleOjectActive(unlockTypesRoot, available);
    ToggleOjectActive(unlockTypeMaskRoot, !available);
    if (byCoin) UpdateCoinPriceText();
    ToggleOjectActive(coinUnlockRoot, available && byCoin);
    ToggleOjectActive(coinUnlockMaskRoot, !available && byCoin);
    ToggleOjectActive(watchUnlockRoot, available && byWatch);
    ToggleOjectActive(watchUnlockMaskRoot, !available && byWatch);
    ToggleOjectActive(giftUnlockRoot, available && byGift);
    ToggleOjectActive(giftUnlockMaskRoot, !available && byGift);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    if (keyword.empty()) {
        // Each nullptr becomes an empty UnlockAction, which RunGuarded and InvokeAction skip, so
        // the panel keeps working without analytics.
        SetUnlockAnalyticsAction(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // The keyword is read when the event is logged, so a later change of it counts.
    auto log = [this](void (*event)(const std::string&, const std::string&, const std::string&),
                      const char* method, const char* unlockKind) {
        // The event pointer and the kind text are captured by value because the action runs long
        // after this call has returned. The captured panel pointer ties the action to this panel's
        // lifetime, so a copy must not outlive it.
        return UnlockAction<>(this, method, [this, event, unlockKind] { event(analyticsKeyWord, "", unlockKind); });
    };
    SetUnlockAnalyticsAction(log(&AnalyticsEvent::LogUnlockItemClickEvent, "LogUnlockItemClickEvent", "ByCoins"),
                             log(&AnalyticsEvent::LogUnlockItemSuccessEvent, "LogUnlockItemSuccessEvent", "ByCoins"),
                             log(&AnalyticsEvent::LogUnlockItemClickEvent, "LogUnlockItemClickEvent", "ByWatch Ad"),
                             log(&AnalyticsEvent::LogUnlockItemSuccessEvent, "LogUnlockItemSuccessEvent", "ByWatch Ad"));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(UnlockAction<> coinClick, UnlockAction<> coinSuccess,
                                               UnlockAction<> watchClick, UnlockAction<> watchSuccess) {
    coinClickAnalyticsAction = std::move(coinClick);
    coinSuccessAnalyticsAction = std::move(coinSuccess);
    watchAdClickAnalyticsAction = std::move(watchClick);
    watchAdSuccessAnalyticsAction = std::move(watchSuccess);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (coinPriceText) coinPriceText->text = std::to_string(coin);
}

// ---- unlocks

void UnlockTypePanel::RunGuarded(const UnlockAction<>& action, const char* what) {
    if (!action) return;
    // An exception from the action is written to the log and goes no further, so a failing click
    // event cannot stop the unlock that follows it.
    try {
        action();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + "unknown error");
    }
}

// The click is logged before the balance is checked, so refused attempts count as clicks but not
// as successes. With a price of 100, a balance of 100 pays and leaves 0, while 99 opens the dialog
// and changes nothing.
void UnlockTypePanel::UnLockByCashBuy() {
    if (showDubugLog) Debug::Log("UnLockByCashBuy : " + Now());
    RunGuarded(coinClickAnalyticsAction, "Invoke Click Action Error:");
    auto user = Main::Sington()->GetUserData();
    // A balance equal to the price buys.
    if (user->money() < coin) {
        ShowNoEnoughCoinsDialog();
        return;
    }
    // The price is widened to 64 bits before it is negated, so the minus cannot overflow an int.
    // The coins are taken before the owner is answered, so its callback already sees the reduced
    // balance.
    user->set_money(CoinMath::Add(user->money(), -int64_t{coin}));
    InvokeAction(coinSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    if (showDubugLog) Debug::Log("UnLockByWatchAd : " + Now());
    RunGuarded(watchAdClickAnalyticsAction, "Invoke Click Action Error:");
    // A missing hub and an advert that is not ready are treated alike: both end in the no-ad
    // dialog.
    SDKManager* hub = SDKManager::Instance();
    // Nothing unlocks here: the hub answers through OnRewardAdCompleted once the video paid.
    if (hub && hub->IsRewardAdReady()) hub->WatchRewardAd(this);
    else ShowNoAdDialog();
}

void UnlockTypePanel::UnLockByOnGift() {
    if (showDubugLog) Debug::Log("UnLockByOnGift : " + Now());
}

// The second half of UnLockByWatchAd. The success is logged before the owner is answered, in the
// same order as for coins.
void UnlockTypePanel::OnRewardAdCompleted() {
    InvokeAction(watchAdSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog)
        Debug::LogError(gameObject()->name() + " Unlock Type Panel Unlock Success :" + GetActionInfo(successCallback) +
                        " --> Time :" + Now());
    // The owner goes first so that listeners of the additional event find its changes in place.
    // Without a callback the error is logged and the additional event still fires.
    if (successCallback) successCallback();
    else Debug::LogError("Success Callback is null");
    try {
        successAdditionAction.Invoke();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Invoke Success Addition Action Error:") + e.what());
    } catch (...) {
        Debug::LogError("Invoke Success Addition Action Error: unknown error");
    }
}

void UnlockTypePanel::GoShop() {
    engine::NotificationCenter::Default().PostNotification(this, "ChangeAllToOff");
    TogglePanel(WidgetName::ShopPanle);
}

void UnlockTypePanel::ShowNoEnoughCoinsDialog() {
    // The dialog receives GoShop as text, so renaming that method also means changing this string
    // and its registration.
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
}

void UnlockTypePanel::ShowNoAdDialog() {
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

// ---- switches

bool UnlockTypePanel::UnlockTypeAvailable(std::string_view unlockType, VexUnlockTypeDataKeys kind) {
    // The name may stand anywhere in the text, so the test is one-way: "CoinAndWatchAd" offers
    // Coin, but "Coin" does not offer CoinAndWatchAd.
    return unlockType.empty() || unlockType.find(KindName(kind)) != std::string_view::npos;
}

bool UnlockTypePanel::UnlockTypeAvailable(const VexUnlockTypeData* unlockType, VexUnlockTypeDataKeys kind) {
    // A null record is passed on as an empty text and therefore counts as offering every kind.
    return UnlockTypeAvailable(unlockType ? std::string_view(unlockType->Key) : std::string_view(), kind);
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(std::string_view unlockType, VexUnlockTypeDataKeys kind) {
    // The whole text must match, so "CoinAndWatchAd" is neither coin-only nor advert-only.
    return unlockType == KindName(kind);
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const VexUnlockTypeData* unlockType, VexUnlockTypeDataKeys kind) {
    // Null gives false here, the opposite of UnlockTypeAvailable: a record without a kind is not
    // limited to a single one.
    return unlockType && OnlyUnlockTypeAvailable(std::string_view(unlockType->Key), kind);
}

std::shared_ptr<engine::Sprite> UnlockTypePanel::GetIcon(const std::string& path) {
    // The cast yields null when the loaded resource is not a sprite, so callers must check the
    // result.
    return std::dynamic_pointer_cast<engine::Sprite>(engine::ResourceCache::Current().LoadShared(path, typeid(engine::Sprite)));
}

std::string UnlockTypePanel::TargetText(const engine::Object* target) {
    // An action made from a bare lambda can be called but has no target, and is reported with this
    // text.
    if (!target) return " -> null target";
    // A component is named by its object, as the scene shows it.
    if (const auto* component = dynamic_cast<const engine::Component*>(target); component && component->gameObject())
        return component->gameObject()->name();
    return target->name();
}

}  // namespace game
