#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "promotion/AppInfos.h"
#include "promotion/MoreGameDialogType.h"
#include "promotion/PromotBannerShowOptions.h"
#include "promotion/PublisherInfos.h"
#include "services/BannerShowOptions.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKComponent.h"

namespace game {

// The game's one entry point to every advert and player service, kept across scene loads and
// made on first use. It picks the interstitial to show (mediation, the more-games list, the
// house interstitials, or a rewarded video in their place), lets the house banner stand in
// for the mediation banner, routes rewarded videos to the component that asked, and opens
// the more-games, publisher, social and rating pages.
class SDKManager : public engine::Behaviour {
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };

    static inline const std::string kBannerSwitchKey = "IsVandrySDKBannerOpen";
    static inline const std::string kInterstitialSwitchKey = "IsVandrySDKInterstitialOpen";

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isAdmobBannerOpen = true;
    bool isAdmobInterstitialOpen = true;
    engine::Ref<PublisherInfos> publisherInfos;
    engine::Ref<AppInfos> appInfos;
    // The receiver of the current rewarded video; replaced by the next request, never cleared.
    engine::Ref<SDKComponent> rewardResultMessTarget;
    // The placement that asked for the house banner in place of the mediation banner.
    engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;

    static engine::Ref<SDKManager> instance;
    static bool firstInit;
    // Whole numbers in [min, max) for the house-kind swap; the engine's generator when empty.
    static inline std::function<int(int, int)> randomRange;

    static SDKManager* Instance();
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    static void CheckPromotBannerState(engine::GameObject* specialitem);
    static bool CheckBannerOptions(int position, PromotSystem::PromotBannerType size, PromotSystem::PromotBannerShowOptions& options);
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    static bool GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>& sprite, std::string& link);

    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    bool IsRewardAdReady() const;
    bool IsBannerAdReady() const;
    bool IsBannerAdReady(const BannerShowOptions& options) const;

    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    // The kind to show for `source` given what is ready; a house kind may swap to the other.
    static InterstitialAdsType ChooseAdType(InterstitialAdsType source, bool mediationReady, bool houseReady,
                                            bool fullScreenReady);

    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    // A placement asking for the house banner in the mediation banner's place holds the slot
    // until it is removed (or its object is gone).
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);

    void InitAd();
    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    void FreashSDKComponents();

    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    void GoToPublisherPage();
    void OpenGameList(MoreGameDialogType moreGameDialogType);
    void OpenTwitter();
    void OpenFacebook();
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    bool IsRatemeDisabled();
    void ResetRateme();

    // Creates or fetches the services the hub stands on.
    void CheckRequireItems();

    void Awake() override;
    void Update() override;

    static const char* InterstitialAdsTypeName(InterstitialAdsType type);

private:
    std::string SpecialBannerLine(const std::string& head, const SDKBannerAdComponent* target) const;
};

}  // namespace game
