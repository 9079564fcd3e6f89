#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/SDKManager.h"

namespace game {

// An interstitial button with two looks: one while an interstitial can be shown, one while
// none can. The look is switched only when the state changes.
class InterstitialAdStateButton : public engine::Behaviour {
public:
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    std::vector<engine::Ref<engine::GameObject>> availableStateItems;
    std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState();
    void CheckAdState();
    void ShowInterstitialAds();
    static void ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);

    void Start() override;
    void Update() override;
};

}  // namespace game
