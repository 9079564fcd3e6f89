#include "services/showad.h"

#include "services/SDKManager.h"

namespace game {

void showad::Start() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

}  // namespace game
