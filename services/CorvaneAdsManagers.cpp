/*
 * Drives interstitials, rewarded videos and one banner through the mediation SDK, with a single
 * surviving instance as the hub. Awake initialises the SDK, subscribes to its events and fetches
 * the first ads; after that, SDK events update the state and start new fetches. Banner visibility
 * depends on three things kept apart: whether the game wants it, whether it is loaded with the
 * requested options, and whether some object holds a lock. The wanted, loaded and options records
 * are static, while the locks and retry state belong to the instance.
 */
#include "services/CorvaneAdsManagers.h"

#include <algorithm>
#include <exception>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/tween/Tweens.h"
#include "shell/TemplateInstance.h"

namespace game {

engine::Ref<CorvaneAdsManagers> CorvaneAdsManagers::_instance;
// Permits one attempt at creating the manager from its template; finding one in the scene uses it
// up as well.
bool CorvaneAdsManagers::firstInit = true;
bool CorvaneAdsManagers::isBannerWantShowNow = false;
bool CorvaneAdsManagers::bannerLoaded = false;
BannerShowOptions CorvaneAdsManagers::preBannerShowOptions;

namespace {

engine::AdMediationSdk& Sdk() { return engine::AdMediationSdk::Current(); }

// Values other than the two edges are logged as their number, although GetBannerPosition treats
// them as bottom.
std::string PositionName(int position) {
    if (position == BannerShowOptions::kTop) return "Top";
    if (position == BannerShowOptions::kBottom) return "Bottom";
    return engine::ToText(position);
}

std::string ErrorText(const std::string& handler, const char* codeSeparator, const engine::AdError& error) {
    return handler + codeSeparator + engine::ToText(error.code) + ", description : " + error.description;
}

}  // namespace

// Looks for the manager in order of cost: the cached reference, then a scene search, then a single
// creation from the template. The result can be null once that attempt has been spent, so callers
// must check it.
CorvaneAdsManagers* CorvaneAdsManagers::Instance() {
    if (!_instance) {
        if (auto* found = engine::GameObject::FindObjectOfType<CorvaneAdsManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        // Cleared before the creation, so a failed attempt is not repeated on each call and a
        // nested call cannot start a second one.
        firstInit = false;
        if (auto* wrapper = InstantiateTemplateRoot<CorvaneAdsManagers>(GetTargetName(), "CorvaneAdsManagers", "wrapper"))
            _instance = wrapper;
        RenameInstance();
    }
    return _instance.get();
}

void CorvaneAdsManagers::RenameInstance() {
    if (_instance) _instance->gameObject()->set_name(GetTargetName());
}

// A wanted banner that is locked counts as neither waiting nor showing, so this and
// IsInShowingBanner can both be false while isBannerWantShowNow is true.
bool CorvaneAdsManagers::IsWaitingLoadingBanner() {
    return isBannerWantShowNow && !IsBannerAdReady() && !HasLockByItems();
}

bool CorvaneAdsManagers::IsInShowingBanner() { return isBannerWantShowNow && IsBannerAdReady() && !HasLockByItems(); }

// Without an instance there is no lock list, so the answer is false.
bool CorvaneAdsManagers::HasLockByItems() { return _instance && _instance->CheckLiveLocks(); }

// True when the item is the sole entry, meaning its release would bring the banner back. The list
// is read as it stands, without dropping entries of destroyed objects.
bool CorvaneAdsManagers::IsWaitingBySpecialItem(engine::GameObject* item) {
    if (!isBannerWantShowNow || !_instance) return false;
    const auto& locks = _instance->lockBannerItems;
    return locks.size() == 1 && locks.front() == item;
}

// Ready means loaded with exactly these options: a banner loaded at the top is not ready for a
// request at the bottom. Instance() is called for its side effect of finding or creating the
// manager.
bool CorvaneAdsManagers::IsBannerAdReady(const BannerShowOptions& targetShowOptions) {
    Instance();
    return preBannerShowOptions == targetShowOptions && bannerLoaded;
}

bool CorvaneAdsManagers::IsInterstitialAdReady() {
    Instance();
    return Sdk().IsInterstitialReady();
}

bool CorvaneAdsManagers::IsRewardAdReady() {
    Instance();
    return Sdk().IsRewardedVideoAvailable();
}

// Hides the banner but leaves isBannerWantShowNow alone, which is how UnLockBanner later knows to
// show it again. An object is listed at most once, so a single unlock releases it however often it
// locked. No manager is created here; without one the call does nothing.
void CorvaneAdsManagers::LockBanner(engine::GameObject* item) {
    if (!_instance || !engine::IsAlive(item)) return;
    auto& locks = _instance->lockBannerItems;
    if (std::any_of(locks.begin(), locks.end(), [item](const auto& r) { return r == item; })) return;
    Sdk().HideBanner();
    locks.emplace_back(item);
}

void CorvaneAdsManagers::UnLockBanner(engine::GameObject* item) {
    if (!_instance) return;
    auto& locks = _instance->lockBannerItems;
    auto held = std::find_if(locks.begin(), locks.end(), [item](const auto& r) { return r == item; });
    // An object that holds no lock must not trigger a show, so the call ends here.
    if (held == locks.end()) return;
    locks.erase(held);
    // Entries of destroyed objects still count here; the next show drops them.
    if (isBannerWantShowNow && locks.empty()) _instance->ShowBannerAd();
}

std::string CorvaneAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
    return PositionName(options.Position) + "," +
           (options.Size == PromotSystem::PromotBannerType::SmartBanner ? "SmartBanner" : "Banner");
}

void CorvaneAdsManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void CorvaneAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    Sdk().LoadInterstitial();
}

// Loads the banner without changing whether the game wants it. The load goes through ShowBannerAd,
// which sets the wanted flag, so the earlier value is saved first. If it was false, HideBannerAd
// puts it back and hides the banner; otherwise a background fetch would leave an unrequested ad on
// screen.
void CorvaneAdsManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    if (IsBannerAdReady()) return;
    const bool wasWanted = isBannerWantShowNow;
    ShowBannerAd(preBannerShowOptions);
    if (!wasWanted) HideBannerAd();
}

// With hide set this is a preload: the banner is requested and then marked as not wanted, so a
// later ShowBannerAd with equal options can display it once it has loaded.
void CorvaneAdsManagers::LoadBanner(const BannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void CorvaneAdsManagers::ShowBannerAd(const BannerShowOptions& options) {
    isBannerWantShowNow = true;
    Append("Show Banner Ad:" + GetOptionsInfo(options));
    // A loaded banner is reused only if edge and size both match. For example, one loaded at Top
    // and then requested at Bottom is destroyed and loaded anew.
    if (bannerLoaded && options == preBannerShowOptions) {
        Sdk().DisplayBanner();
    } else {
        Append("DestroyBannerAd To Reload:Banner Loaded " + engine::ToText(bannerLoaded) + " --> PreOption :" +
               GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(options));
        const BannerShowOptions wanted = options;  // `options` may be the stored record itself
        Sdk().DestroyBanner();
        // Stays false until BannerAdLoadedEvent arrives, so IsBannerAdReady does not report the
        // old banner in the meantime.
        bannerLoaded = false;
        CopyShowOptions(preBannerShowOptions, wanted);
        Sdk().LoadBanner(wanted.GetBannerSize(), wanted.GetBannerPosition());
    }
    // Checked after both branches, so neither a redisplay nor a fresh load overrides an overlay's
    // lock.
    if (HasLockByItems()) Sdk().HideBanner();
}

// Keeps bannerLoaded, so showing the same options again needs no new load; DestroyBannerAd clears
// it and forces one.
void CorvaneAdsManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    Append("HideBannerAd:");
    Sdk().HideBanner();
}

void CorvaneAdsManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    isBannerWantShowNow = false;
    bannerLoaded = false;
    Sdk().DestroyBanner();
}

// If nothing is ready, this call only starts a load. The ad is not shown when that load finishes,
// so the caller has to ask again.
void CorvaneAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    if (Sdk().IsInterstitialReady()) Sdk().ShowInterstitial();
    else FetchIntrstitialAd();
}

void CorvaneAdsManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

void CorvaneAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    // There is one slot, so a new request replaces a callback still held there.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    const bool available = Sdk().IsRewardedVideoAvailable();
    Append("ShowRewardVideo : " + engine::ToText(available));
    if (available) Sdk().ShowRewardedVideo();
}

void CorvaneAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // Moved out and cleared before it runs. The callback may then call ShowRewardAd and store a
    // successor without losing it, and a repeated reward event finds the slot empty and pays
    // nothing twice.
    std::function<void()> callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CorvaneAdsManagers: reward callback failed: ") + e.what(), this);
    }
}

void CorvaneAdsManagers::validateIntegration() {
    Append("validateIntegration : the SDK's integration check");
    Sdk().ValidateIntegration();
}

void CorvaneAdsManagers::Append(const std::string& str) {
    // This switch also silences additionLogInfo, since the listener is reached only past this
    // point.
    if (!showDebugLog) return;
    const std::string line =
        engine::Format("{0}.{1} --> Time:{2}", GetTargetName(), str, engine::Engine::Current().time().realtime);
    engine::Debug::Log(line, this);
    if (!additionLogInfo) return;
    // The listener runs inside ad event handlers, so its standard exceptions are caught here;
    // otherwise they would cut short the state changes that follow an Append.
    try {
        additionLogInfo(line);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CorvaneAdsManagers: log listener failed: ") + e.what(), this);
    }
}

// Initialisation comes first because the fetches need a configured SDK and subscribed handlers. At
// start-up the banner is normally not wanted yet, so FetchBannerAd loads it hidden.
void CorvaneAdsManagers::Awake() {
    InitCorvane();
    FetchIntrstitialAd();
    FetchBannerAd();
}

void CorvaneAdsManagers::InitCorvane() {
    // The first manager to initialise wins. Instance() may already have cached this very object,
    // so the test looks for a different one and not merely for a set reference.
    if (inited || (_instance && _instance.get() != this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    inited = true;
    _instance = this;
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    // The SDK's relay is part of the engine and already delivers on the main thread.
    auto& sdk = Sdk();
    sdk.EnableClientSideCallbacks();
    (void)sdk.GetAdvertisingId();
    Append("Engine Version : " + engine::Application::version());
    Append("Init Corvane SDK");
    // The key is taken from the first source that has one: the component's own field, the SDK's
    // settings, then the game's settings file.
    if (appKey.empty()) appKey = sdk.settings().appKey;
    // An SDK nobody configured yet still gets the key of the game's ad settings.
    if (appKey.empty()) appKey = engine::AdSdkSettings::Load(engine::Content::Root() + "/settings/ads.json").appKey;
    sdk.Init(appKey, kAdUnits);
    // Subscribing after Init loses nothing, because the SDK's events arrive on a later frame.
    SubscribeEvents();
    if (showDebugLog) sdk.SetAdaptersDebug(true);
}

// Connects each SDK event to its handler, with this object as the listener's owner. It runs once
// per manager, guarded by inited, so no handler is registered twice.
void CorvaneAdsManagers::SubscribeEvents() {
    auto& e = Sdk().events();
    e.bannerLoaded.AddListener(this, [this] { BannerAdLoadedEvent(); });
    e.bannerLoadFailed.AddListener(this, [this](const engine::AdError& err) { BannerAdLoadFailedEvent(err); });
    e.bannerClicked.AddListener(this, [this] { BannerAdClickedEvent(); });
    e.bannerScreenPresented.AddListener(this, [this] { BannerAdScreenPresentedEvent(); });
    e.bannerScreenDismissed.AddListener(this, [this] { BannerAdScreenDismissedEvent(); });
    e.bannerLeftApplication.AddListener(this, [this] { BannerAdLeftApplicationEvent(); });
    e.interstitialReady.AddListener(this, [this] { InterstitialAdReadyEvent(); });
    e.interstitialShowSucceeded.AddListener(this, [this] { InterstitialAdShowSucceededEvent(); });
    e.interstitialShowFailed.AddListener(this, [this](const engine::AdError& err) { InterstitialAdShowFailEvent(err); });
    e.interstitialClicked.AddListener(this, [this] { InterstitialAdClickedEvent(); });
    e.interstitialLoadFailed.AddListener(this, [this](const engine::AdError& err) { InterstitialAdLoadFailedEvent(err); });
    e.interstitialOpened.AddListener(this, [this] { InterstitialAdOpenedEvent(); });
    e.interstitialClosed.AddListener(this, [this] { InterstitialAdClosedEvent(); });
    e.interstitialRewarded.AddListener(this, [this] { InterstitialAdRewardedEvent(); });
    e.rewardedVideoRewarded.AddListener(this, [this](const engine::AdPlacement& p) { RewardedVideoAdRewardedEvent(p); });
    e.rewardedVideoShowFailed.AddListener(this, [this](const engine::AdError& err) { RewardedVideoAdShowFailedEvent(err); });
    e.rewardedVideoClicked.AddListener(this, [this](const engine::AdPlacement& p) { RewardedVideoAdClickedEvent(p); });
    e.rewardedVideoOpened.AddListener(this, [this] { RewardedVideoAdOpenedEvent(); });
    e.rewardedVideoClosed.AddListener(this, [this] { RewardedVideoAdClosedEvent(); });
    e.rewardedVideoAvailabilityChanged.AddListener(this, [this](bool v) { RewardedVideoAvailabilityChangedEvent(v); });
    e.rewardedVideoStarted.AddListener(this, [this] { RewardedVideoAdStartedEvent(); });
    e.rewardedVideoEnded.AddListener(this, [this] { RewardedVideoAdEndedEvent(); });
}

bool CorvaneAdsManagers::CheckLiveLocks() {
    // A destroyed holder cannot be relied on to release its lock, so a dead reference left in the
    // list would keep the banner hidden.
    std::erase_if(lockBannerItems, [](const auto& r) { return !r; });
    return !lockBannerItems.empty();
}

// Keeps at most one retry waiting for each pending flag. Failures that arrive during the wait are
// ignored and do not draw another delay from the backoff. Interstitial load and show failures
// share one flag, so both together still lead to one fetch.
void CorvaneAdsManagers::ScheduleRefetch(RefetchBackoff& backoff, bool& pending, void (CorvaneAdsManagers::*fetch)()) {
    if (pending) return;
    pending = true;
    const double delay = backoff.NextDelay();
    engine::Ref<CorvaneAdsManagers> self(this);
    engine::Tweens::DelayedCall(static_cast<float>(delay), [self, &pending, fetch] {
        // The pending flag is a member captured by reference, so the manager must be known to be
        // alive before it is written.
        if (!self) return;
        // Cleared before the fetch, so that a failure of this attempt can schedule the next one.
        pending = false;
        (self.get()->*fetch)();
    }).SetUpdate(engine::UpdateType::Real).SetLink(this);
}

void CorvaneAdsManagers::BannerAdLoadedEvent() {
    Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
    bannerLoaded = true;
    bannerBackoff_.Reset();
    // A lock may have been taken while the banner was loading, so it is hidden again on arrival.
    if (HasLockByItems()) Sdk().HideBanner();
}

void CorvaneAdsManagers::BannerAdLoadFailedEvent(const engine::AdError& error) {
    Append(ErrorText("BannerAdLoadFailedEvent", ", code: ", error));
    bannerLoaded = false;
    // The retry uses FetchBannerAd, which preserves the wanted flag, so a banner hidden in the
    // meantime stays hidden.
    if (autoRefetchWhileFetchFail) ScheduleRefetch(bannerBackoff_, bannerRefetchPending_, &CorvaneAdsManagers::FetchBannerAd);
}

void CorvaneAdsManagers::BannerAdClickedEvent() { Append("BannerAdClickedEvent"); }
void CorvaneAdsManagers::BannerAdScreenPresentedEvent() { Append("BannerAdScreenPresentedEvent"); }
void CorvaneAdsManagers::BannerAdScreenDismissedEvent() { Append("BannerAdScreenDismissedEvent"); }
void CorvaneAdsManagers::BannerAdLeftApplicationEvent() { Append("BannerAdLeftApplicationEvent"); }

void CorvaneAdsManagers::InterstitialAdReadyEvent() {
    Append("InterstitialAdReadyEvent");
    // A successful load ends the run of failures, so the next one starts the backoff afresh.
    interstitialBackoff_.Reset();
}

void CorvaneAdsManagers::InterstitialAdShowSucceededEvent() { Append("InterstitialAdShowSucceededEvent"); }

void CorvaneAdsManagers::InterstitialAdShowFailEvent(const engine::AdError& error) {
    Append(ErrorText("InterstitialAdShowFailEvent", ", code :  ", error));
    // Unlike a load failure, a failed show schedules a fetch even when autoRefetchWhileFetchFail
    // is off.
    ScheduleRefetch(interstitialBackoff_, interstitialRefetchPending_, &CorvaneAdsManagers::FetchIntrstitialAd);
}

void CorvaneAdsManagers::InterstitialAdClickedEvent() { Append("InterstitialAdClickedEvent"); }

void CorvaneAdsManagers::InterstitialAdLoadFailedEvent(const engine::AdError& error) {
    Append(ErrorText("InterstitialAdLoadFailedEvent", ", code: ", error));
    if (autoRefetchWhileFetchFail)
        ScheduleRefetch(interstitialBackoff_, interstitialRefetchPending_, &CorvaneAdsManagers::FetchIntrstitialAd);
}

void CorvaneAdsManagers::InterstitialAdOpenedEvent() { Append("InterstitialAdOpenedEvent"); }

void CorvaneAdsManagers::InterstitialAdClosedEvent() {
    Append("InterstitialAdClosedEvent");
    // A closed ad is used up and not a failure, so the next one is requested at once without the
    // backoff.
    FetchIntrstitialAd();
}

void CorvaneAdsManagers::InterstitialAdRewardedEvent() { Append("InterstitialAdRewardedEvent"); }

// The reward is paid on this event and not on closing, so a video that is merely closed pays
// nothing.
void CorvaneAdsManagers::RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement) {
    Append("RewardedVideoAdRewardedEvent, amount = " + engine::ToText(placement.rewardAmount) +
           " name = " + placement.rewardName);
    CompleteRewardVideo();
}

// No retry is scheduled: this class has no fetch for rewarded videos and just asks the SDK whether
// one is available.
void CorvaneAdsManagers::RewardedVideoAdShowFailedEvent(const engine::AdError& error) {
    Append(ErrorText("RewardedVideoAdShowFailedEvent", ", code :  ", error));
}

void CorvaneAdsManagers::RewardedVideoAdClickedEvent(const engine::AdPlacement& placement) {
    Append("RewardedVideoAdClickedEvent, name = " + placement.rewardName);
}

void CorvaneAdsManagers::RewardedVideoAdOpenedEvent() { Append("RewardedVideoAdOpenedEvent"); }
void CorvaneAdsManagers::RewardedVideoAdClosedEvent() { Append("RewardedVideoAdClosedEvent"); }

// The value is logged but not stored; IsRewardAdReady and ShowRewardAd query the SDK afresh each
// time.
void CorvaneAdsManagers::RewardedVideoAvailabilityChangedEvent(bool value) {
    Append("RewardedVideoAvailabilityChangedEvent, value = " + engine::ToText(value));
}

void CorvaneAdsManagers::RewardedVideoAdStartedEvent() { Append("RewardedVideoAdStartedEvent"); }
void CorvaneAdsManagers::RewardedVideoAdEndedEvent() { Append("RewardedVideoAdEndedEvent"); }

// Passes both directions on, true when the application pauses and false when it resumes, so the
// SDK can follow the application's state.
void CorvaneAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause : " + engine::ToText(paused));
    Sdk().OnApplicationPause(paused);
}

}  // namespace game
