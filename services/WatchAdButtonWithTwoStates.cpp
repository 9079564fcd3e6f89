/*
 * Keeps one of two objects active according to the hub's rewarded-video state, which Update polls.
 * The objects are touched only when that state changes or a caller forces it, and a completed
 * video raises OnReward.
 */
#include "services/WatchAdButtonWithTwoStates.h"

#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"

namespace game {

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* target, bool flag) {
    if (!target || target->activeSelf() == flag) return;
    target->SetActive(flag);
}

void WatchAdButtonWithTwoStates::Awake() {
    if (enabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject.get(), adStateFlag);
    ToggleActive(noAvailableObject.get(), !adStateFlag);
    // Remembers what is on display, so CheckAdState can skip frames with no change.
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    SDKManager* hub = SDKManager::Instance();
    adStateFlag = hub && hub->IsRewardAdReady();
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::Update() { CheckAdState(false); }

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
    // Uses the state from the latest check, so the tap agrees with the object the player sees.
    if (!adStateFlag) {
        onNoAvailable.Invoke();
        return;
    }
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
    // Brings the objects up to date before the listeners of OnReward run.
    CheckAdState(false);
    OnReward.Invoke();
}

}  // namespace game
