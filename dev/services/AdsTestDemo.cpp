/*
 * Forwards the console's switches and buttons to the ad wrapper (manager) or to the SDKManager
 * hub, and prints the wrapper's log lines. Start copies the current settings into the toggles and
 * then takes the wrapper's log slot; OnDisable gives it back. Banner, interstitial and reward
 * calls go through the hub, while fetching and validation go straight to the wrapper. The hub is
 * looked up on each call and skipped when there is none.
 */
#include "dev/services/AdsTestDemo.h"

#include <string>

#include "platform/sdk/AdMediationSdk.h"
#include "platform/ui/Toggle.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "ui/scroll/ScrollableText.h"

namespace game {

void AdsTestDemo::Start() {
    // A manager set beforehand is kept; the shared instance is only the fallback. With neither,
    // the toggles stay untouched and no listener is set.
    if (!manager) manager = CorvaneAdsManagers::Instance();
    if (!manager) return;
    if (debugToggle) debugToggle->SetIsOnWithoutNotify(manager->showDebugLog);
    if (autoRefetchToggle) autoRefetchToggle->SetIsOnWithoutNotify(manager->autoRefetchWhileFetchFail);
    if (showHouseadWhileNoAdsToggle)
        if (SDKManager* hub = SDKManager::Instance())
            showHouseadWhileNoAdsToggle->SetIsOnWithoutNotify(hub->showHouseAdWhileNoInterstitialAds);
    // The wrapper holds one listener; a Ref keeps a line after this console is gone harmless.
    engine::Ref<AdsTestDemo> self(this);
    manager->additionLogInfo = [self](const std::string& line) {
        if (self) self->Append(line);
    };
    listening_ = true;
}

void AdsTestDemo::OnDisable() {
    // listening_ is true only after Start has set the listener, so a console that left Start early
    // does not clear a slot it never took.
    if (listening_ && manager) manager->additionLogInfo = nullptr;
    listening_ = false;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (manager) manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* hub = SDKManager::Instance()) hub->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleCorvaneDebug(bool flag) {
    // Stops when the value is unchanged, so the adapters are told only about a real change.
    if (!manager || manager->showDebugLog == flag) return;
    manager->showDebugLog = flag;
    engine::AdMediationSdk::Current().SetAdaptersDebug(flag);
}

void AdsTestDemo::ValidateIntegration() {
    if (manager) manager->validateIntegration();
}

void AdsTestDemo::DisplayBanenrWithoutLoad() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowBannerAd(CorvaneAdsManagers::preBannerShowOptions);
}

void AdsTestDemo::ShowBannerAd() { DisplayBanenrWithoutLoad(); }

void AdsTestDemo::LoadBannerAd(bool hide) {
    if (SDKManager* hub = SDKManager::Instance()) hub->LoadBannerAd(CorvaneAdsManagers::preBannerShowOptions, hide);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* hub = SDKManager::Instance()) hub->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* hub = SDKManager::Instance()) hub->DestroyBannerAd();
}

void AdsTestDemo::FetchAds() {
    if (manager) manager->FetchAds();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // Passes this component to the hub; its OnRewardAdCompleted override writes the console line.
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::Append(const std::string& str) {
    if (!console) return;
    // Measured first, so that lines held back for the label's width are counted too.
    console->CaculateLimitValues();
    // The count is read before the line is added: an empty console starts with "0--> ", and one
    // holding 3 messages goes on with "3--> ".
    console->Append(std::to_string(console->messages.size()) + "--> " + str, engine::Color(1, 1, 1, 1));
}

}  // namespace game
