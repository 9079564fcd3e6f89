/*
 * Simulates an ad SDK with interstitials, rewarded videos and one banner. Init has to succeed
 * before a load can; LoadOutcome then decides from the settings how each load ends. Results reach
 * the game as events through Deliver, which posts them to the relay so that they are raised on a
 * later frame than the call. Outcomes are fixed from the settings when the call is made, while the
 * ad's state is checked or changed again when a load's answer arrives.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

// Builds a random id in the layout of a version 4 UUID: 8-4-4-4-12 hex digits, 36 characters with
// the dashes, which fits the 40-byte buffer with its terminator. The masks fix the marker bits: a
// third group of 0x0abc becomes 4abc, and the fourth group stays between 8000 and bfff.
std::string NewAdvertisingId() {
    std::random_device device;
    // Two draws fill the upper and lower halves of the 64-bit seed.
    std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(rng()),
                  static_cast<unsigned>(rng() & 0xffff), static_cast<unsigned>((rng() & 0x0fff) | 0x4000),
                  static_cast<unsigned>((rng() & 0x3fff) | 0x8000),
                  static_cast<unsigned long long>(rng() & 0xffffffffffffULL));
    return text;
}

}  // namespace

AdMediationSdk& AdMediationSdk::Current() {
    Engine& engine = Engine::Current();
    // The relay is added first so that it exists for as long as the SDK posts to it.
    AdEventRelay& relay = engine.AddSystem<AdEventRelay>();
    return engine.AddSystem<AdMediationSdk>(relay);
}

AdMediationSdk::AdMediationSdk(AdEventRelay& relay) : relay_(relay) {}

const std::string& AdMediationSdk::GetAdvertisingId() {
    // Made on the first request and reused after that, so repeated calls give the same id.
    if (advertisingId_.empty()) advertisingId_ = NewAdvertisingId();
    return advertisingId_;
}

// A refusal leaves the state untouched, so a call with an empty key can be followed by a good one.
// Missing client-side callbacks and unknown unit names draw a warning but do not stop the
// initialisation.
bool AdMediationSdk::Init(std::string_view appKey, const std::vector<std::string>& adUnits) {
    if (initialised_) {
        Debug::LogWarning("Ad SDK: Init called again; the first initialisation stands");
        return false;
    }
    if (appKey.empty()) {
        Debug::LogError("Ad SDK: Init refused, the application key is empty (set appKey in the ads settings)");
        return false;
    }
    if (!clientSideCallbacks_)
        Debug::LogWarning("Ad SDK: initialised before client-side callbacks were enabled");
    for (const auto& unit : adUnits)
        if (unit != kRewardedVideoUnit && unit != kInterstitialUnit && unit != kBannerUnit)
            Debug::LogWarning("Ad SDK: unknown ad unit \"" + unit + "\" is ignored");
    units_ = adUnits;
    initialised_ = true;
    Narrate("initialised");
    // The first rewarded load starts without being asked for. It has to come after units_ and
    // initialised_ are set, because LoadOutcome checks both.
    if (HasUnit(kRewardedVideoUnit)) StartRewardedLoad();
    return true;
}

// Logs the setup and changes nothing. It may run before Init, when it lists no ad units and adds a
// warning.
void AdMediationSdk::ValidateIntegration() {
    auto yesNo = [](bool b) { return std::string(b ? "yes" : "no"); };
    std::string units;
    for (const auto& u : units_) units += (units.empty() ? "" : ", ") + u;
    Debug::Log("Ad SDK integration check: initialised with an application key: " + yesNo(initialised_) +
               "; client-side callbacks: " + yesNo(clientSideCallbacks_) +
               "; ad units: " + (units.empty() ? "none" : units) + "; adapters: simulated network");
    if (!initialised_) Debug::LogWarning("Ad SDK integration check: Init has not run; no ad will load");
}

bool AdMediationSdk::HasUnit(std::string_view unit) const {
    return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

// Gives the error a load will end with, or nothing when it will fill. Missing setup is reported
// ahead of configured results, and a configured loadFailure wins over fill being false.
std::optional<AdError> AdMediationSdk::LoadOutcome(std::string_view unit, const AdFormatBehaviour& b) const {
    if (!initialised_) return AdError{AdError::kNotInitialised, "The ad SDK is not initialised"};
    if (!HasUnit(unit))
        return AdError{AdError::kUnitNotInitialised, "The ad unit " + std::string(unit) + " was not initialised"};
    if (b.loadFailure) return b.loadFailure;
    if (!b.fill) return AdError{AdError::kNoFill, "No fill"};
    return std::nullopt;
}

void AdMediationSdk::Narrate(std::string_view line) const {
    if (adaptersDebug_) Debug::Log("Ad SDK: " + std::string(line));
}

// The lambda keeps its own string because the viewed text may be gone when the relay runs it. It
// also holds this, so the SDK has to outlive its posted events. With delayFrames at 0, an event
// posted on frame 10 is due from frame 11.
template <class Fn>
void AdMediationSdk::Deliver(std::string_view name, Fn raise, double delaySeconds, int delayFrames) {
    relay_.Post(
        [this, name = std::string(name), raise = std::move(raise)]() mutable {
            Narrate("event " + name);
            raise();
        },
        delaySeconds, delayFrames);
}

// Interstitials -------------------------------------------------------------------------

void AdMediationSdk::LoadInterstitial() {
    Narrate("load interstitial");
    const AdFormatBehaviour& b = settings_.interstitial;
    auto failure = LoadOutcome(kInterstitialUnit, b);
    // Setup errors are answered without the configured latency and leave interstitial_ alone. A
    // configured failure or a missing fill goes on below as a load that takes its time and then
    // fails.
    if (failure && (!initialised_ || !HasUnit(kInterstitialUnit))) {
        Deliver("interstitial load failed", [this, e = *failure] { events_.interstitialLoadFailed.Invoke(e); });
        return;
    }
    if (interstitial_ == Interstitial::Loading) return;  // the load in flight answers for both
    // An ad already loaded is announced again, not replaced.
    if (interstitial_ == Interstitial::Ready) {
        Deliver("interstitial ready", [this] { events_.interstitialReady.Invoke(); });
        return;
    }
    interstitial_ = Interstitial::Loading;
    Deliver(
        failure ? "interstitial load failed" : "interstitial ready",
        [this, failure] {
            // The state is checked again on arrival, and an answer that finds no load in progress
            // is dropped.
            if (interstitial_ != Interstitial::Loading) return;
            if (failure) {
                // Set before the event is raised, so a handler that calls LoadInterstitial again
                // starts a new load and is not taken for one in flight.
                interstitial_ = Interstitial::None;
                events_.interstitialLoadFailed.Invoke(*failure);
            } else {
                interstitial_ = Interstitial::Ready;
                events_.interstitialReady.Invoke();
            }
        },
        b.latencySeconds, b.latencyFrames);
}

void AdMediationSdk::ShowInterstitial() {
    Narrate("show interstitial");
    const AdFormatBehaviour& b = settings_.interstitial;
    if (interstitial_ != Interstitial::Ready) {
        Deliver("interstitial show failed", [this] {
            events_.interstitialShowFailed.Invoke({AdError::kNothingToShow, "No interstitial is ready"});
        });
        return;
    }
    interstitial_ = Interstitial::None;  // a shown (or failed) ad is used up
    if (b.showFailure) {
        Deliver("interstitial show failed", [this, e = *b.showFailure] { events_.interstitialShowFailed.Invoke(e); });
        return;
    }
    // The whole show is posted at once, from opened to closed. With payouts at 2 the rewarded
    // event is raised twice, with 0 not at all.
    Deliver("interstitial opened", [this] { events_.interstitialOpened.Invoke(); });
    Deliver("interstitial show succeeded", [this] { events_.interstitialShowSucceeded.Invoke(); });
    if (b.clickOnShow) Deliver("interstitial clicked", [this] { events_.interstitialClicked.Invoke(); });
    for (int i = 0; i < b.payouts; ++i)
        Deliver("interstitial rewarded", [this] { events_.interstitialRewarded.Invoke(); });
    Deliver("interstitial closed", [this] { events_.interstitialClosed.Invoke(); });
}

// Rewarded videos -----------------------------------------------------------------------

void AdMediationSdk::StartRewardedLoad() {
    // One load at a time: the flag stays set until the answer is delivered.
    if (rewardedLoading_) return;
    rewardedLoading_ = true;
    const AdFormatBehaviour& b = settings_.rewardedVideo;
    // Each kind of failure becomes a plain false here, as the availability event carries no error.
    bool fills = !LoadOutcome(kRewardedVideoUnit, b);
    Deliver(
        "rewarded video availability changed",
        [this, fills] {
            // Both flags change before the event, so a handler that shows a video straight away
            // finds the new state.
            rewardedLoading_ = false;
            rewardedAvailable_ = fills;
            events_.rewardedVideoAvailabilityChanged.Invoke(fills);
        },
        b.latencySeconds, b.latencyFrames);
}

void AdMediationSdk::ShowRewardedVideo() {
    Narrate("show rewarded video");
    const AdFormatBehaviour& b = settings_.rewardedVideo;
    if (!rewardedAvailable_) {
        Deliver("rewarded video show failed", [this] {
            events_.rewardedVideoShowFailed.Invoke({AdError::kNothingToShow, "No rewarded video is available"});
        });
        return;
    }
    if (b.showFailure) {
        // The video was never played, so it stays available.
        Deliver("rewarded video show failed", [this, e = *b.showFailure] { events_.rewardedVideoShowFailed.Invoke(e); });
        return;
    }
    // Cleared during the call, not when the events arrive, so a second show in the same frame
    // fails with kNothingToShow.
    rewardedAvailable_ = false;
    // Copied now, so the click and reward events carry the placement in force at the show even if
    // the settings change before delivery.
    const AdPlacement placement = settings_.rewardedPlacement;
    Deliver("rewarded video opened", [this] { events_.rewardedVideoOpened.Invoke(); });
    Deliver("rewarded video availability changed", [this] { events_.rewardedVideoAvailabilityChanged.Invoke(false); });
    Deliver("rewarded video started", [this] { events_.rewardedVideoStarted.Invoke(); });
    if (b.clickOnShow)
        Deliver("rewarded video clicked", [this, placement] { events_.rewardedVideoClicked.Invoke(placement); });
    Deliver("rewarded video ended", [this] { events_.rewardedVideoEnded.Invoke(); });
    for (int i = 0; i < b.payouts; ++i)
        Deliver("rewarded video rewarded", [this, placement] { events_.rewardedVideoRewarded.Invoke(placement); });
    Deliver("rewarded video closed", [this] {
        events_.rewardedVideoClosed.Invoke();
        // Runs after the close handlers and prepares the next video without a call from the game.
        StartRewardedLoad();
    });
}

// Banner --------------------------------------------------------------------------------

void AdMediationSdk::LoadBanner(BannerSize size, BannerPosition position) {
    Narrate("load banner");
    const AdFormatBehaviour& b = settings_.banner;
    auto failure = LoadOutcome(kBannerUnit, b);
    if (failure && (!initialised_ || !HasUnit(kBannerUnit))) {
        Deliver("banner load failed", [this, e = *failure] { events_.bannerLoadFailed.Invoke(e); });
        return;
    }
    // Unlike an interstitial, a banner starts a new load even while one is in flight. If loads 1
    // and 2 overlap, the answer to ticket 1 is refused by the banner and raises no event, leaving
    // ticket 2 to report.
    uint64_t ticket = banner_.BeginLoad(size, position);
    Deliver(
        failure ? "banner load failed" : "banner loaded",
        [this, ticket, failure] {
            if (failure) {
                if (banner_.FailLoad(ticket)) events_.bannerLoadFailed.Invoke(*failure);
            } else if (banner_.CompleteLoad(ticket)) {
                events_.bannerLoaded.Invoke();
            }
        },
        b.latencySeconds, b.latencyFrames);
}

void AdMediationSdk::DisplayBanner() {
    Narrate("display banner");
    banner_.Display();
}

// Hiding and displaying set a flag on the banner and raise no event, so either may be called while
// a load is still running.
void AdMediationSdk::HideBanner() {
    Narrate("hide banner");
    banner_.Hide();
}

// A load in flight loses its ticket here, so neither its loaded nor its failed event will follow.
void AdMediationSdk::DestroyBanner() {
    Narrate("destroy banner");
    banner_.Destroy();
}

// Simulates a tap, which needs a loaded banner that is not hidden. The click is followed by
// leaving the application or by a screen that is presented and dismissed; the banner itself stays
// as it was.
bool AdMediationSdk::ClickBanner(bool leavesApplication) {
    if (!banner_.visible()) return false;
    Deliver("banner clicked", [this] { events_.bannerClicked.Invoke(); });
    if (leavesApplication) {
        Deliver("banner left the application", [this] { events_.bannerLeftApplication.Invoke(); });
    } else {
        Deliver("banner screen presented", [this] { events_.bannerScreenPresented.Invoke(); });
        Deliver("banner screen dismissed", [this] { events_.bannerScreenDismissed.Invoke(); });
    }
    return true;
}

// Records the flag and leaves the ad states and posted events as they are.
void AdMediationSdk::OnApplicationPause(bool paused) {
    paused_ = paused;
    Narrate(paused ? "application paused" : "application resumed");
}

}  // namespace engine
