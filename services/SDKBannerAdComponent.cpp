#include "services/SDKBannerAdComponent.h"

#include "services/SDKManager.h"

namespace game {

bool SDKBannerAdComponent::hasInitAdmob = false;

const char* SDKBannerAdComponent::PromotBannerOptionName(PromotBannerOption option) {
    return option == PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    SDKManager* hub = SDKManager::Instance();
    return hub && hub->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) return;
    if (hasInitAdmob && hub->IsBannerAdReady(ShowOption)) {
        hub->ShowBannerAd(ShowOption);
    } else {
        hasInitAdmob = true;
        hub->LoadBannerAd(ShowOption, false);
    }
    hub->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    // A placement closing as the game shuts down must not make a hub.
    SDKManager* hub = SDKManager::instance.get();
    if (!hub) return;
    if (destroyToClose) {
        hub->DestroyBannerAd();
        // A hidden banner loads meanwhile, ready for the next screen.
        hub->LoadBannerAd(ShowOption, true);
    } else {
        hub->HideBannerAd();
    }
    hub->RemoveSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::FreashData() {
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->isAdmobBannerOpen) LoadBannerAd();
    else CloseBanner();
}

void SDKBannerAdComponent::Start() {
    LoadBannerAd();
    started_ = true;
}

// A panel the panel stack keeps and shows again starts only once: each later showing asks
// for the banner again, as its closing hid it.
void SDKBannerAdComponent::OnEnable() {
    if (started_) LoadBannerAd();
}

void SDKBannerAdComponent::OnDisable() { CloseBanner(); }

}  // namespace game
