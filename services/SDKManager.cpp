/*
 * Acts as the single hub between the game and its ad sources: CorvaneAdsManagers for mediation
 * ads, PromotSystemManagers for house ads. Screens ask it for interstitials, rewarded videos and
 * banners; it checks the saved ad switches, picks a source and passes the call on. Rewarded videos
 * come back through one stored receiver, while the banner slot is settled anew on each Update
 * between the mediation banner and the house banner. Instance() finds or makes the hub, and Awake
 * must have loaded the switches before they mean anything.
 */
#include "services/SDKManager.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/SceneGraph.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/AnalyticsEvent.h"
#include "services/AppVersionAction.h"
#include "services/CorvaneAdsManagers.h"
#include "services/LumetraSington.h"
#include "services/SDKBannerAdComponent.h"

namespace game {

using PromotSystem::PromotBannerPosition;
using PromotSystem::PromotBannerShowOptions;
using PromotSystem::PromotBannerType;
using PromotSystem::PromotSystemManagers;

// Set by Awake or by Instance(). Code that must not create a hub, such as a banner closing at
// shutdown, reads this field directly.
engine::Ref<SDKManager> SDKManager::instance;
// Permits Instance() to build a hub. It is cleared once Instance() has found or built one, so that
// a later call during shutdown does not build another.
bool SDKManager::firstInit = true;

namespace {

using AdType = SDKManager::InterstitialAdsType;

// A set randomRange replaces the engine's generator, which makes the draw predictable. It must
// keep the same range: the lower bound can be drawn, the upper one cannot.
int Draw(int minInclusive, int maxExclusive) {
    return SDKManager::randomRange ? SDKManager::randomRange(minInclusive, maxExclusive)
                                   : engine::Random::Range(minInclusive, maxExclusive);
}

std::string Now() { return engine::ToText(engine::Time::time()); }

// The promotion flag reply names the publisher's account page and this game's store page;
// while they are empty (no reply read yet) the scene's store data serves.
std::string PromotAccountUrl() {
    // A missing manager gives an empty text too, so callers need only one test, for empty.
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->promotFlag->account_url : std::string();
}
std::string PromotGameUrl() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->promotFlag->game_url : std::string();
}

// Hides only a banner that is showing. The banner check runs every frame and would otherwise
// repeat the hide call each time.
void HideHouseBannerWhenShowing(PromotSystemManagers* manager) {
    if (manager && PromotSystemManagers::IsInShowingBanner()) manager->HideBannerAd();
}

}  // namespace

const char* SDKManager::InterstitialAdsTypeName(InterstitialAdsType type) {
    switch (type) {
        case AdType::InterstitialHouseAd: return "InterstitialHouseAd";
        case AdType::InterstitialAd: return "InterstitialAd";
        case AdType::FullScreenInterstitialHouseAd: return "FullScreenInterstitialHouseAd";
    }
    return "Unknown";
}

// Looks for a living hub first, then builds one from the "SDKManager" template, or from a bare
// object if the template gives none. The result can be null: once this method has found or built a
// hub it will not build a second, so callers must test it.
SDKManager* SDKManager::Instance() {
    if (!instance) {
        if (auto* found = engine::GameObject::FindObjectOfType<SDKManager>()) {
            instance = found;
            firstInit = false;
        }
    }
    if (!instance && firstInit) {
        // Cleared before the object is made, so a nested Instance() call during creation cannot
        // start a second one.
        firstInit = false;
        engine::GameObject* go = nullptr;
        if (const auto* original = engine::Resources::Load<engine::ObjectTemplate>("SDKManager"))
            go = engine::Instantiate(original);
        if (!go) go = engine::GameObject::Create("SDKManager");
        auto* hub = go->GetComponent<SDKManager>();
        if (!hub) hub = go->AddComponent<SDKManager>();
        if (engine::IsAlive(hub)) instance = hub;
        go->set_name("SDKManager");
    }
    return instance.get();
}

// The first hub to wake keeps the role and survives scene changes. A later one destroys its own
// object and must return at once, before it touches its members or loads anything.
void SDKManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    // The switches are read before the ad managers are brought up, so the hub already holds the
    // saved values if one of them asks.
    InitAd();
    CheckRequireItems();
}

// The results of the three lookups are dropped; the calls matter for what they set up.
// AppVersionAction gets a new object on every call, so this should run once per hub, as it does
// from Awake.
void SDKManager::CheckRequireItems() {
    LumetraSington::Sington();
    CorvaneAdsManagers::Instance();
    PromotSystemManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

// Passes null when no placement has claimed the slot or the claiming object is gone.
void SDKManager::Update() { CheckPromotBannerState(specialPromotBannerOptionBanenr.get()); }

// Tries the sources in a fixed order and stops at the first that is ready: mediation interstitial,
// more-games page, house interstitial, full-screen house interstitial, rewarded video. If nothing
// is ready it does nothing. Each interstitial call passes false for auto-detection, as the choice
// has been made here and must not be drawn again by DetectTargetAdType.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    SDKManager* hub = Instance();
    if (!hub) return;
    if (hub->IsInterstitialAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "interstitial popup times {0}");
        hub->ShowInterstitialAds(AdType::InterstitialAd, false);
        return;
    }
    if (!ignoreMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        if (list && list->readyToShow()) {
            AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
            list->ShowAndCheckRightNow(nullptr, nullptr);
            return;
        }
    }
    if (hub->IsInterstitialHouseAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        hub->ShowInterstitialAds(AdType::InterstitialHouseAd, false);
        return;
    }
    if (hub->IsFullScreenInterstitialHouseAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        hub->ShowInterstitialAds(AdType::FullScreenInterstitialHouseAd, false);
        return;
    }
    // WatchRewardAd does not look at the interstitial switch itself, so it is tested here.
    if (hub->isAdmobInterstitialOpen && allowUseRewardAdForInterstitial && hub->IsRewardAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "reward interstitial popup times {0}");
        // Null means that nobody is paid for this video. It also clears the receiver of an earlier
        // request, which would otherwise be paid for it.
        hub->WatchRewardAd(nullptr);
    }
}

bool SDKManager::IsInterstitialAdReady() const { return CorvaneAdsManagers::IsInterstitialAdReady(); }

bool SDKManager::IsInterstitialHouseAdReady() const {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotFullScreenInterstitialReady();
}

bool SDKManager::IsRewardAdReady() const { return CorvaneAdsManagers::IsRewardAdReady(); }

bool SDKManager::IsBannerAdReady() const { return CorvaneAdsManagers::IsBannerAdReady(); }

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
    return CorvaneAdsManagers::IsBannerAdReady(options);
}

// Uses the hub's own setting to decide whether another ad type may step in.
void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    engine::Debug::Log(engine::Format(
        "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, autoDetectAdStateAndChangeType:{3}, "
        "--> Time : {4}",
        isAdmobInterstitialOpen, InterstitialAdsTypeName(adType), IsInterstitialAdReady(), autoDetectAdStateAndChangeType,
        engine::Time::time()));
    // The switch covers house interstitials as well as mediation ones.
    if (!isAdmobInterstitialOpen) return;
    // Without detection the requested type is kept even if it is not ready, and its manager gets
    // the call as it stands.
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    switch (adType) {
        case AdType::InterstitialAd:
            if (CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance()) wrapper->ShowInterstitialAds();
            break;
        case AdType::InterstitialHouseAd:
        case AdType::FullScreenInterstitialHouseAd: {
            PromotSystemManagers* manager = PromotSystemManagers::Instance();
            if (!manager || !manager->enablePromot()) break;
            if (adType == AdType::InterstitialHouseAd) manager->ShowInterstitialAds();
            else manager->ShowFullScreenInterstitialAds();
            break;
        }
    }
}

// Readiness is read once into locals, so the choice and the log line rest on the same answers.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
    const bool a = IsInterstitialAdReady();
    const bool b = IsInterstitialHouseAdReady();
    const bool c = IsFullScreenInterstitialHouseAdReady();
    const AdType target = ChooseAdType(sourceAdType, a, b, c);
    engine::Debug::Log(engine::Format("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}",
                                      a, b, c, InterstitialAdsTypeName(sourceAdType), InterstitialAdsTypeName(target),
                                      engine::Time::time()));
    return target;
}

// Decides from its arguments and one draw, without asking any ad source. Example: the source is
// InterstitialAd, mediation is not ready and both house kinds are. The order gives
// InterstitialHouseAd; a draw of 20 then swaps it to FullScreenInterstitialHouseAd, while a draw
// of 70 keeps it.
SDKManager::InterstitialAdsType SDKManager::ChooseAdType(InterstitialAdsType source, bool mediationReady,
                                                          bool houseReady, bool fullScreenReady) {
    struct Choice {
        bool ready;
        AdType type;
    };
    const Choice mediation{mediationReady, AdType::InterstitialAd};
    const Choice house{houseReady, AdType::InterstitialHouseAd};
    const Choice fullScreen{fullScreenReady, AdType::FullScreenInterstitialHouseAd};
    // This order serves a request for the mediation ad. A request for a house kind puts that kind
    // first, the other house kind second and mediation last.
    Choice order[3] = {mediation, house, fullScreen};
    if (source == AdType::InterstitialHouseAd) {
        order[0] = house, order[1] = fullScreen, order[2] = mediation;
    } else if (source == AdType::FullScreenInterstitialHouseAd) {
        order[0] = fullScreen, order[1] = house, order[2] = mediation;
    }
    // With nothing ready the requested type comes back unchanged, so the result alone does not
    // prove that an ad is available.
    AdType target = source;
    for (const Choice& choice : order) {
        if (choice.ready) {
            target = choice.type;
            break;
        }
    }
    // The two house kinds share the slot about evenly when both are ready.
    if (target != AdType::InterstitialAd && Draw(0, 100) <= 50) {
        // Draws 0 to 50 swap, which is 51 of 100 values. The swap needs the other kind to be
        // ready, so it cannot replace a ready ad with an unready one. A mediation result skips the
        // draw altogether.
        if (target == AdType::FullScreenInterstitialHouseAd && houseReady) target = AdType::InterstitialHouseAd;
        else if (target == AdType::InterstitialHouseAd && fullScreenReady) target = AdType::FullScreenInterstitialHouseAd;
    }
    return target;
}

// There is one receiver slot: a second request before the first has paid out takes it over. The
// receiver is stored before the video is shown, so it is in place even if the callback comes at
// once.
void SDKManager::WatchRewardAd(SDKComponent* target) {
    rewardResultMessTarget = target;
    CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance();
    if (!wrapper) return;
    // The callback may outlive the hub, so it holds a Ref and tests it instead of keeping a bare
    // this.
    engine::Ref<SDKManager> self(this);
    wrapper->ShowRewardAd([self] {
        if (self) self->WatchRewardAdComplete();
    });
}

// Hands the payout to the stored receiver. If that component was destroyed while the video ran,
// the reference is empty and only an error is logged.
void SDKManager::WatchRewardAdComplete() {
    SDKComponent* target = rewardResultMessTarget.get();
    if (!target) {
        engine::Debug::LogError("Null Error rewardResultMessTarget" + Now());
        return;
    }
    // A receiver that throws a std::exception is logged here, so that the exception does not
    // travel back into the ad callback.
    try {
        target->OnRewardAdCompleted();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SDKManager: reward receiver failed: ") + e.what(), target);
    }
}

// The log line is written even when the switch is off; it shows that a request came in and was
// dropped.
void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::Debug::Log(engine::Format("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", isAdmobBannerOpen, hide,
                                      engine::Time::time()));
    if (!isAdmobBannerOpen) return;
    if (CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance()) wrapper->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::Debug::Log("ShowBanner : " + engine::ToText(isAdmobBannerOpen) + "--> Time :" + Now());
    if (!isAdmobBannerOpen) return;
    if (CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance()) wrapper->ShowBannerAd(options);
}

// Unlike loading and showing, hiding and destroying ignore the switch, so a banner can still be
// removed after the switch was turned off.
void SDKManager::HideBannerAd() {
    engine::Debug::Log("HideBannerAd : --> Time :" + Now());
    if (CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance()) wrapper->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::Debug::Log("DestroyBannerAd : --> Time :" + Now());
    if (CorvaneAdsManagers* wrapper = CorvaneAdsManagers::Instance()) wrapper->DestroyBannerAd();
}

// Must run before the slot changes hands, as it prints the current holder as the previous one. The
// target is dereferenced without a test; both callers check it first.
std::string SDKManager::SpecialBannerLine(const std::string& head, const SDKBannerAdComponent* target) const {
    const std::string holder =
        specialPromotBannerOptionBanenr ? specialPromotBannerOptionBanenr->name() : std::string(" null");
    return head + SDKBannerAdComponent::PromotBannerOptionName(target->promotBannerOption) + " --> Pre Special" + holder +
           " --> Time " + Now();
}

// Only a placement set to ForcePromotBanner claims the slot, and the latest claim replaces the one
// before. The game object is stored, not the component, because the banner locks are keyed by
// object.
void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!engine::IsAlive(target)) return;
    engine::Debug::Log(SpecialBannerLine("AddSpecialPromotBannerOption ", target));
    if (target->promotBannerOption == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner)
        specialPromotBannerOptionBanenr = target->gameObject();
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!engine::IsAlive(target)) return;
    engine::Debug::Log(SpecialBannerLine("RemoveSpecialPromotBannerOption ", target));
    // A placement may close after another has claimed the slot. Only the current holder may
    // release it, so the late close leaves the new claim alone.
    if (specialPromotBannerOptionBanenr.get() != target->gameObject()) return;
    // The lock goes first, while the reference still names the object that holds it.
    UnLockBanner(specialPromotBannerOptionBanenr.get());
    specialPromotBannerOptionBanenr = nullptr;
}

// Decides whether the house banner shows, in three steps. It is hidden if the switch is off or
// mediation wants no banner. It fills in while the mediation banner loads. Once that has loaded,
// it stays only for a placement that claimed the slot and holds the lock. It needs an existing hub
// and does not create one.
void SDKManager::CheckPromotBannerState(engine::GameObject* specialitem) {
    SDKManager* hub = instance.get();
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!hub || !manager) return;
    if (!hub->isAdmobBannerOpen || !CorvaneAdsManagers::IsWantShowShowBanner()) {
        HideHouseBannerWhenShowing(manager);
        return;
    }
    // While the mediation banner is still loading the house banner fills the empty slot.
    if (!CorvaneAdsManagers::IsWaitingLoadingBanner()) {
        if (!engine::IsAlive(specialitem)) {
            HideHouseBannerWhenShowing(manager);
            return;
        }
        // With no house banner to put in its place, the placement gives up its lock.
        if (!manager->IsPromotBannerReady()) {
            UnLockBanner(specialitem);
            HideHouseBannerWhenShowing(manager);
            return;
        }
        // A free lock is taken here. LockBanner also hides the house banner, and the code then
        // runs on to the show step below. A lock held for another item means the house banner
        // gives way.
        if (!CorvaneAdsManagers::HasLockByItems()) {
            LockBanner(specialitem);
        } else if (!CorvaneAdsManagers::IsWaitingBySpecialItem(specialitem)) {
            HideHouseBannerWhenShowing(manager);
            return;
        }
    }
    // Runs before the test below because it also writes the mediation banner's edge and size into
    // the house banner's options. The readiness test that follows is still needed: the loading
    // path skipped the earlier one.
    const bool unchanged = CheckBannerOptions(CorvaneAdsManagers::preBannerPosition(),
                                              CorvaneAdsManagers::preBannerSize(), PromotSystemManagers::preBannerShowOptions);
    if ((!unchanged || !PromotSystemManagers::IsInShowingBanner()) && manager->IsPromotBannerReady())
        manager->ShowBannerAd();
}

// Updates the options in place and returns true if they already matched. Example: with Botton
// stored and kTop passed, it stores Top and returns false; the same call on the next frame returns
// true. Any position other than kTop counts as the bottom edge.
bool SDKManager::CheckBannerOptions(int position, PromotBannerType size, PromotBannerShowOptions& options) {
    const PromotBannerPosition edge =
        position == BannerShowOptions::kTop ? PromotBannerPosition::Top : PromotBannerPosition::Botton;
    bool unchanged = true;
    if (options.Position != edge) {
        options.Position = edge;
        unchanged = false;
    }
    if (options.Size != size) {
        options.Size = size;
        unchanged = false;
    }
    return unchanged;
}

// The house banner is hidden along with the lock, so the caller has to show it again under the new
// holder.
void SDKManager::LockBanner(engine::GameObject* item) {
    CorvaneAdsManagers::LockBanner(item);
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) manager->HideBannerAd();
}

void SDKManager::UnLockBanner(engine::GameObject* item) { CorvaneAdsManagers::UnLockBanner(item); }

// The splash list and the other dialogs load separately, so each kind has its own readiness test.
bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        return list && list->readyToShow();
    }
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->hasLoadPromotGameList();
}

bool SDKManager::GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>& /*sprite*/, std::string& /*link*/) {
    return false;
}

// A switch that was never saved keeps the value the member already has, as that is passed as the
// default. Any stored value other than 0 means open. Nothing is written back.
void SDKManager::InitAd() {
    isAdmobBannerOpen = engine::Prefs::GetInt(kBannerSwitchKey, isAdmobBannerOpen ? 1 : 0) != 0;
    isAdmobInterstitialOpen = engine::Prefs::GetInt(kInterstitialSwitchKey, isAdmobInterstitialOpen ? 1 : 0) != 0;
}

// Changes the saved value and the member together, so the choice holds now and after a restart.
// Placements on screen react when FreashSDKComponents runs: their FreashData closes the banner
// once it sees the switch off.
void SDKManager::CloseAdMobeBannerAllTheTime() {
    engine::Prefs::SetInt(kBannerSwitchKey, 0);
    engine::Debug::Log("SDKManager - CloseAdMobeBannerAllTheTime() Fired");
    isAdmobBannerOpen = false;
}

void SDKManager::OpenAdMobeBannerAllTheTime() {
    engine::Prefs::SetInt(kBannerSwitchKey, 1);
    engine::Debug::Log("SDKManager - OpenAdMobeBannerAllTheTime() Fired");
    isAdmobBannerOpen = true;
}

// Has a key of its own, so interstitials can be turned off while banners stay on.
void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    engine::Prefs::SetInt(kInterstitialSwitchKey, 0);
    engine::Debug::Log("SDKManager - CloseAdMobeInterstitialAllTheTime() Fired");
    isAdmobInterstitialOpen = false;
}

void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    engine::Prefs::SetInt(kInterstitialSwitchKey, 1);
    engine::Debug::Log("SDKManager - OpenAdMobeInterstitialAllTheTime() Fired");
    isAdmobInterstitialOpen = true;
}

// Each component is refreshed in its own try block, so one that throws a std::exception does not
// keep the rest from hearing about the change.
void SDKManager::FreashSDKComponents() {
    for (SDKComponent* component : engine::GameObject::FindObjectsOfType<SDKComponent>()) {
        try {
            component->FreashData();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("SDKManager: refresh failed: ") + e.what(), component);
        }
    }
}

// Falls back to the publisher page when no game list has been loaded, so the tap still leads
// somewhere. An empty keyword skips the analytics event.
void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (publisherPageFlag || !manager || !manager->hasLoadPromotGameList()) GoToPublisherPage();
    else OpenGameList(dialogType);
}

// Uses the promotion system's page only when its reply named an account and promotion is enabled;
// otherwise the scene's publisherInfos opens the page.
void SDKManager::GoToPublisherPage() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (PromotAccountUrl().empty() || !manager || !manager->enablePromot()) {
        if (publisherInfos) publisherInfos->GoToPublisherPage();
        else engine::Debug::LogError("SDKManager: no publisherInfos to open the publisher page", this);
        return;
    }
    manager->OpenPromotMoreGames(true);
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
    engine::Debug::Log("OpenGameList");
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager || !manager->enablePromot()) return;
    if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        if (!list) return;
        engine::Ref<SDKManager> self(this);
        // The list may call back after the hub is gone, hence the tested Ref. The callback leads
        // from the list to the publisher page.
        list->ShowAndCheck(nullptr, [self] {
            if (self) self->GoToPublisherPage();
        }, false);
        return;
    }
    manager->OpenPromotMoreGames(false);
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (publisherInfos) publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (publisherInfos) publisherInfos->OpenFacebookWebsite();
}

// Needs appInfos on both paths, even when the promotion reply supplies the store page.
void SDKManager::ShowGameRatePage() {
    if (!appInfos) {
        engine::Debug::LogError("SDKManager: no appInfos to open the rating page", this);
        return;
    }
    if (PromotGameUrl().empty()) {
        appInfos->ShowGameRatePage();
        return;
    }
    // This path does not go through appInfos->ShowGameRatePage(), so the flag is set here by hand
    // before the store page opens.
    appInfos->set_IsRatemeDisabled(true);
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) manager->OpenGameMarketPage();
}

// The address from the promotion reply wins over the scene's store data. With neither, the result
// is empty, and the caller has to expect that.
std::string SDKManager::GetGameMarketUrl() {
    const std::string url = PromotGameUrl();
    if (!url.empty()) return url;
    return appInfos ? appInfos->GetGameMarketUrl() : std::string();
}

// Without appInfos the answer is false, so the prompt counts as not disabled.
bool SDKManager::IsRatemeDisabled() { return appInfos && appInfos->IsRatemeDisabled(); }

void SDKManager::ResetRateme() {
    if (appInfos) appInfos->ResetRateme();
}

}  // namespace game
