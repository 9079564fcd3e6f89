/*
 * Polls the SDK hub each frame for interstitial readiness and switches two groups of objects to
 * match. Update goes through CheckAdState, which gets the state from DetectAdState and applies it
 * only when it differs from the one last applied. Start applies its first result without that
 * comparison, so both groups are right whatever the scene left active.
 */
#include "services/InterstitialAdStateButton.h"

#include "platform/core/GameObject.h"

namespace game {

bool InterstitialAdStateButton::DetectAdState() {
    SDKManager* hub = SDKManager::Instance();
    // Without a hub the answer is false, while the three ready flags keep their last values.
    if (!hub) return false;
    isInterstitialAdReadyFlag = hub->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = hub->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = hub->IsFullScreenInterstitialHouseAdReady();
    // In auto mode one ready kind is enough. With only the plain interstitial ready and adType set
    // to InterstitialHouseAd, auto mode gives true and the switch below gives false.
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    switch (adType) {
        case SDKManager::InterstitialAdsType::InterstitialHouseAd: return isInterstitialHouseAdReadyFlag;
        case SDKManager::InterstitialAdsType::InterstitialAd: return isInterstitialAdReadyFlag;
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: return isFullScreenInterstitialHouseAdReadyFlag;
    }
    return false;
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    adStateFlag = flag;
    // Records the look now applied; CheckAdState compares against it, so an unchanged state does
    // not walk the lists again.
    preAdStateFalg = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::SetAdState() { SetAdState(adStateFlag); }

void InterstitialAdStateButton::CheckAdState() {
    adStateFlag = DetectAdState();
    if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items)
        if (engine::GameObject* go = item.get(); go && go->activeSelf() != flag) go->SetActive(flag);
}

void InterstitialAdStateButton::Start() { SetAdState(DetectAdState()); }

void InterstitialAdStateButton::Update() { CheckAdState(); }

}  // namespace game
