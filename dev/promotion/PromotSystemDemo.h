#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace game {

class DropDownItem;
class SDKBannerAdComponent;

namespace PromotSystem {
class PromotSystemManagers;
}

// The promotion bench of the development scenes: switches the store platform and the bundle
// the manager asks for (each switch starts the manager again), and tries the house banner,
// the house interstitial and the more-games list dialog.
class PromotSystemDemo : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> startHead;
    engine::Ref<engine::InputField> targetEmail;
    engine::Ref<DropDownItem> bundleDrowDown;
    engine::Ref<engine::InputField> bundleInput;
    engine::Ref<DropDownItem> platform;
    engine::Ref<PromotSystem::PromotSystemManagers> manager;
    engine::Ref<DropDownItem> bannerType;
    engine::Ref<DropDownItem> bannerPosition;
    engine::Ref<SDKBannerAdComponent> bannerAdItem;
    engine::Ref<engine::Toggle> CullInstallFlagToggle;

    void InitItems();
    void ChangePlatform(DropDownItem* item);
    void ChangeBundle(DropDownItem* item);
    void ChangeBundle(const std::string& bundle);
    void Init();
    void AddBundle();
    void ChangeBannerType(DropDownItem* item);
    void ChangeBannerPosition(DropDownItem* item);
    void ShowBannerAd();
    void HideBannerAd();
    void CheckReload();
    void ShowInterstitialAds();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);
    // Opens only a mail to one plain address; any other head or address is refused.
    void SendEmail();

    void Start() override;
};

}  // namespace game
