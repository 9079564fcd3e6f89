#pragma once

#include "services/BannerShowOptions.h"
#include "services/SDKComponent.h"

namespace game {

// A banner placement of a screen: asks the hub for the mediation banner when the screen
// starts, hides it (or destroys it and preloads a hidden one) when the screen goes, and may
// ask for the house banner to hold the slot in the mediation banner's place.
class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;
    // Set by the first banner request of any placement.
    static bool hasInitAdmob;

    bool isBannerAdReadyFlag() const;

    void LoadBannerAd();
    void CloseBanner();
    void FreashData() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static const char* PromotBannerOptionName(PromotBannerOption option);

private:
    bool started_ = false;
};

}  // namespace game
