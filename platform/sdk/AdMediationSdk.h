#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/sdk/AdBanner.h"
#include "platform/sdk/AdEventRelay.h"
#include "platform/sdk/AdSdkEvents.h"
#include "platform/sdk/AdSdkSettings.h"

namespace engine {

// The ad-mediation SDK as the game sees it: interstitials, rewarded videos and one banner,
// answered by a simulated network whose fill, latency and failures come from AdSdkSettings.
// Every outcome arrives as one of the events, through the AdEventRelay on a later frame;
// the state a query reads (ready, available, banner loaded) changes when its event is
// delivered, except that a show takes its ad away at once. Main thread only.
// Nothing here writes the application key or the advertising id to the log.
class AdMediationSdk final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Services; }
    // The current engine's SDK (with its relay), made on first use.
    static AdMediationSdk& Current();

    explicit AdMediationSdk(AdEventRelay& relay);

    // Behaviour is read at each load or show, so a test may change it between calls.
    void Configure(AdSdkSettings settings) { settings_ = std::move(settings); }
    AdSdkSettings& settings() { return settings_; }
    AdSdkEvents& events() { return events_; }

    // Set-up, in the order a wrapper calls it.
    void EnableClientSideCallbacks() { clientSideCallbacks_ = true; }
    bool clientSideCallbacks() const { return clientSideCallbacks_; }
    // Stable for this run; for the caller only, never logged.
    const std::string& GetAdvertisingId();
    // Refused with an error line for an empty key or a second call. Units the SDK does not
    // know are warned about; a format whose unit is missing fails its loads.
    bool Init(std::string_view appKey, const std::vector<std::string>& adUnits);
    bool initialised() const { return initialised_; }
    // The adapters' debug mode: the SDK narrates its calls and deliveries in the log.
    void SetAdaptersDebug(bool on) { adaptersDebug_ = on; }
    bool adaptersDebug() const { return adaptersDebug_; }
    // Writes the SDK's own report of its set-up to the log.
    void ValidateIntegration();

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitial_ == Interstitial::Ready; }
    void ShowInterstitial();

    // Rewarded videos load by themselves after Init and after each one closes.
    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    void ShowRewardedVideo();

    void LoadBanner(BannerSize size, BannerPosition position);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    const AdBanner& banner() const { return banner_; }

    void OnApplicationPause(bool paused);
    bool applicationPaused() const { return paused_; }

    // The viewer taps the visible banner: clicked, then its page inside the application
    // (presented, dismissed) or outside it (left the application). False without a visible banner.
    bool ClickBanner(bool leavesApplication = false);

    static constexpr std::string_view kRewardedVideoUnit = "rewardedvideo";
    static constexpr std::string_view kInterstitialUnit = "interstitial";
    static constexpr std::string_view kBannerUnit = "banner";

private:
    enum class Interstitial { None, Loading, Ready };

    // The failure a load would meet now, or none when it fills.
    std::optional<AdError> LoadOutcome(std::string_view unit, const AdFormatBehaviour& b) const;
    bool HasUnit(std::string_view unit) const;
    void StartRewardedLoad();
    // Queues `raise` for the next frame (plus `delaySeconds`/`delayFrames`), narrated in debug mode.
    template <class Fn>
    void Deliver(std::string_view name, Fn raise, double delaySeconds = 0.0, int delayFrames = 0);
    void Narrate(std::string_view line) const;

    AdEventRelay& relay_;
    AdSdkSettings settings_;
    AdSdkEvents events_;
    std::string advertisingId_;
    std::vector<std::string> units_;
    bool clientSideCallbacks_ = false;
    bool initialised_ = false;
    bool adaptersDebug_ = false;
    bool paused_ = false;
    Interstitial interstitial_ = Interstitial::None;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    AdBanner banner_;
};

}  // namespace engine
