#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "promotion/PromotBannerShowOptions.h"

namespace game::PromotSystem {

// The one promotion manager, kept across scene loads. Until the server's flag and promoted
// list have been read it answers "promotion off, nothing ready": every readiness test is
// false, every show request is ignored, and the ad hub falls back to its own adverts and to
// the publisher's page.
class PromotSystemManagers : public engine::Behaviour {
public:
    static engine::Ref<PromotSystemManagers> _instance;
    // The manager's template may still be loaded (once per run).
    static bool firstInit;

    // Found in the loaded scenes or, once per run, made from the template "PromotSystemManagers".
    static PromotSystemManagers* Instance();
    static std::string GetTargetName() { return "PromotSystemManagers"; }
    static void RenameInstance();

    // Whether the server lets this game promote others.
    bool enablePromot() const { return promotEnabled_; }
    void set_enablePromot(bool value) { promotEnabled_ = value; }
    int promotGamesCount() const;
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }

    // Whether the more-games window, or an interstitial-type window, is on screen.
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;

    bool IsPromotBannerReady() const;
    bool IsPromotInterstitialReady() const;
    bool IsPromotFullScreenInterstitialReady() const;
    bool IsPromotVideoReady() const;

    // House interstitials: shown only when one is ready and promotion is on.
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();

    // The house banner, wanted or not, with the options last asked for.
    static bool isBannerWantShowNow;
    static PromotBannerShowOptions preBannerShowOptions;
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;

    static bool bannerLoaded();
    static bool IsInShowingBanner();
    void ShowBannerAd();
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    // Drops locks whose objects are gone, then tells whether any lock remains.
    bool CheckIsLockBanner();

    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& value) { target = value; }
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);

    // This game's store page as the server gives it; false when none was opened.
    bool OpenGameMarketPage();
    // The publisher's account page, or the tabbed more-games window; false when nothing opened.
    bool OpenPromotMoreGames(bool isPublisher);

    void Start() override;
    void Update() override;

private:
    bool promotEnabled_ = false;
};

}  // namespace game::PromotSystem
