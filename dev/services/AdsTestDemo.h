#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class CorvaneAdsManagers;
class ScrollableText;

// The ad console of the development scene: a switch or a button for each operation of the
// ad wrapper and the hub, and a console that mirrors the wrapper's debug lines.
class AdsTestDemo : public SDKComponent {
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<CorvaneAdsManagers> manager;
    engine::Ref<engine::Toggle> debugToggle;
    engine::Ref<engine::Toggle> autoRefetchToggle;
    engine::Ref<engine::Toggle> showHouseadWhileNoAdsToggle;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleCorvaneDebug(bool flag);
    void ValidateIntegration();
    void DisplayBanenrWithoutLoad();
    void ShowBannerAd();
    // Passes its flag on: the load button of a hidden banner loads it hidden.
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();
    void FetchAds();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    // One console line, numbered with the lines the console already holds.
    void Append(const std::string& str);

    void Start() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace game
