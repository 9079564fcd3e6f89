#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AdError.h"
#include "platform/sdk/AdPlacement.h"
#include "services/BannerShowOptions.h"
#include "services/RefetchBackoff.h"

namespace game {

// The game's layer over the ad-mediation SDK: it initialises the SDK, handles its 22 events,
// shows interstitials and rewarded videos, keeps the banner's state (wanted, loaded, last
// options, lock holders) and fetches again after failures and closed interstitials.
// The SDK's events arrive on the main thread through its relay, on a later frame.
class CorvaneAdsManagers : public engine::Behaviour {
public:
    // Taken from the ad settings when the template leaves it empty; never logged.
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    // Receives every debug line (the ad test console).
    std::function<void(const std::string&)> additionLogInfo;

    static engine::Ref<CorvaneAdsManagers> _instance;
    static bool firstInit;
    static bool isBannerWantShowNow;
    static bool bannerLoaded;
    static BannerShowOptions preBannerShowOptions;

    static inline const std::vector<std::string> kAdUnits{"rewardedvideo", "interstitial", "banner"};

    static CorvaneAdsManagers* Instance();
    static std::string GetTargetName() { return "CorvaneAdsManagers"; }
    static void RenameInstance();

    static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static int preBannerPosition() { return preBannerShowOptions.Position; }
    static PromotSystem::PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }

    static bool IsBannerAdReady() { return IsBannerAdReady(preBannerShowOptions); }
    static bool IsBannerAdReady(const BannerShowOptions& targetShowOptions);
    static bool IsInterstitialAdReady();
    static bool IsRewardAdReady();

    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    static bool CompareShowOptions(const BannerShowOptions& option1, const BannerShowOptions& option2) {
        return option1 == option2;
    }
    static void CopyShowOptions(BannerShowOptions& old, const BannerShowOptions& value) { old = value; }
    static std::string GetOptionsInfo(const BannerShowOptions& options);

    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void HideBannerAd();
    void DestroyBannerAd();
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd();
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();
    void validateIntegration();
    void Append(const std::string& str);

    void InitCorvane();

    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const engine::AdError& error);
    void BannerAdClickedEvent();
    void BannerAdScreenPresentedEvent();
    void BannerAdScreenDismissedEvent();
    void BannerAdLeftApplicationEvent();
    void InterstitialAdReadyEvent();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailEvent(const engine::AdError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdLoadFailedEvent(const engine::AdError& error);
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdRewardedEvent();
    void RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const engine::AdError& error);
    void RewardedVideoAdClickedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool value);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    // Drops locks whose objects are gone, then tells whether any remains.
    bool CheckLiveLocks();
    void SubscribeEvents();
    // Retries after a failure wait on real time, never inside the failing call.
    void ScheduleRefetch(RefetchBackoff& backoff, bool& pending, void (CorvaneAdsManagers::*fetch)());

    RefetchBackoff interstitialBackoff_;
    RefetchBackoff bannerBackoff_;
    bool interstitialRefetchPending_ = false;
    bool bannerRefetchPending_ = false;
};

}  // namespace game
