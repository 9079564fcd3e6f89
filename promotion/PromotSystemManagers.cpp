#include "promotion/PromotSystemManagers.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotPlatForm.h"
#include "promotion/ServerConnector.h"
#include "shell/TemplateInstance.h"

namespace game::PromotSystem {

engine::Ref<PromotSystemManagers> PromotSystemManagers::_instance;
bool PromotSystemManagers::firstInit = true;
bool PromotSystemManagers::isBannerWantShowNow = false;
PromotBannerShowOptions PromotSystemManagers::preBannerShowOptions;
PromotGameList PromotSystemManagers::temp_Cache_randomGamesList;

namespace {

const char* PositionName(PromotBannerPosition p) { return p == PromotBannerPosition::Top ? "Top" : "Botton"; }
const char* SizeName(PromotBannerType s) { return s == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }
const char* BoolText(bool value) { return value ? "True" : "False"; }

void DestroyWindow(engine::Ref<engine::Behaviour>& window) {
    if (window) engine::Object::Destroy(window->gameObject());
    window = nullptr;
}

}  // namespace

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (!_instance) {
        if (auto* found = engine::GameObject::FindObjectOfType<PromotSystemManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        firstInit = false;
        if (auto* manager = InstantiateTemplateRoot<PromotSystemManagers>(GetTargetName(), "PromotSystemManagers", "manager"))
            _instance = manager;
        RenameInstance();
    }
    return _instance.get();
}

void PromotSystemManagers::RenameInstance() {
    if (_instance) _instance->gameObject()->set_name(GetTargetName());
}

const std::string& PromotSystemManagers::bundle() {
    if (_bundle.empty()) _bundle = engine::Application::identifier();
    return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
    if (_platform == PromotPlatformType::Unknown) _platform = DetectPromotPlayformType();
    return _platform;
}

PromotPlatformType PromotSystemManagers::DetectPromotPlayformType() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? PromotPlatformType::IOS
                                                                                     : PromotPlatformType::Android;
}

void PromotSystemManagers::set_cullInstalledGames(bool value) {
    PromotDebug::PrintMessage(std::string("Change cullInstalledGames from :") + BoolText(_cullInstalledGames) +
                              " -> To " + BoolText(value));
    _cullInstalledGames = value;
}

int PromotSystemManagers::promotGamesCount() const {
    return enablePromot() ? static_cast<int>(promotGames.size()) : 0;
}

bool PromotSystemManagers::inActioning() { return ServerConnector::inActioning(); }

void PromotSystemManagers::SetDebug() { SetDebug(debugFlag); }

void PromotSystemManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

std::string PromotSystemManagers::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name(); }

PromotSystemManagers::PromotSystemManagers() {
    loadQueue.set_runner(this);
    loadQueue.onResourceLoaded = [this](PromotResourceType type) { AddNewResourceLoad(type); };
    loadQueue.onTooManyExpiredUrls = [this] { Init(false); };
}

std::array<PromotGameList*, 8> PromotSystemManagers::OfferedGameLists() {
    return {&promotGames,
            &promotBannerResourceReadyGames,
            &promotInterstitialGames,
            &promotInterstitialResourceReadyGames,
            &promotFullScreenInterstitialGames,
            &promotFullScreenInterstitialResourceReadyGames,
            &promotVideoGames,
            &promotVideoResourceReadyGames};
}

void PromotSystemManagers::ConfigureLoadQueue() {
    loadQueue.maxResourceLoading = maxResourceLoading;
    loadQueue.failReconnectDelay = failReconnectDelay;
    loadQueue.maxExpiresResourceUrlCount = maxExpiresResourceUrlCount;
    loadQueue.maxVideoCacheResourceCount = maxVideoCacheResourceCount;
    loadQueue.maxImageCacheResourceCount = maxImageCacheResourceCount;
}

void PromotSystemManagers::Init(bool forceClearAll) {
    // Requests in flight and downloads end here without calling back.
    StopAllCoroutines();
    ConfigureLoadQueue();
    if (forceClearAll) {
        ClampCacheResourceCount();
        if (engine::Application::isEditor()) simulateInstallInEditor = false;
    }
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();

    DestroyWindow(currentPromotBannerItem);
    DestroyWindow(currentPromotInterstital);
    DestroyWindow(currentPromotFullScreenInterstital);
    DestroyWindow(currentPromotMoregames);

    // A partial re-initialisation keeps the flag reply so its promoted-list request can go out.
    if (forceClearAll) promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;

    for (PromotGameList* list : OfferedGameLists()) list->clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    for (auto& info : unSpeicalItemResourceReadyInfoList)
        if (info) info->resourceReadyGames.clear();

    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();

    // Files already fetched stay on a partial re-initialisation; everything unfinished starts over.
    loadQueue.Clear(forceClearAll);

    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions(PromotBannerPosition::Top, PromotBannerType::Banner);

    // Unsent statistics are dropped; waiting list requests are not answered.
    preSendClickEventTime = 0.0f;
    preSendDisplayEventTime = 0.0f;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();

    if (forceClearAll) RequestPromotFlagFromServer();
    else RequestPromotListFromServer();
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

// The ready lists that a new download would refresh are not built yet.
void PromotSystemManagers::AddNewResourceLoad(PromotResourceType /*type*/) {}

bool PromotSystemManagers::IsInstalled(const PromotResponseBodyGameInfo& game) {
    if (simulateInstallInEditor && engine::Application::isEditor()) {
        if (engine::Random::value() >= 0.25f) return false;
        PromotDebug::PrintMessage("Simulate " + game.name + " is Installed");
        return true;
    }
    return PromotPlatForm::IsInstalled(game);
}

void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:", gameObject());
    const int attempt = ++flagAttempt_;
    engine::Ref<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(),
        [self, attempt](std::shared_ptr<PromotResponseBodyPromotFlag> reply) {
            if (self && self->flagAttempt_ == attempt) self->RequestPromotFlagSuccess(reply);
        },
        [self, attempt](const std::string& error) {
            if (self && self->flagAttempt_ == attempt) self->RequestPromotFlagFail(error);
        }));
}

void PromotSystemManagers::RequestPromotFlagSuccess(const std::shared_ptr<PromotResponseBodyPromotFlag>& reply) {
    if (!reply) {
        RequestPromotFlagFail("empty flag reply");
        return;
    }
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply->ResponeState(), gameObject());
    promotFlag = reply;
    // The start-up counts even when this game may not promote others.
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

void PromotSystemManagers::RequestPromotFlagFail(const std::string& error) {
    PromotDebug::LogError("RequestPromotFlagFail:" + error, gameObject());
    if (hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    // The server refused this app outright; asking again would be refused the same way.
    if (!error.empty() && error.find("code") != std::string::npos && error.find("2001") != std::string::npos) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer", gameObject());
    RequestPromotFlagFromServer();
}

void PromotSystemManagers::SendGameStartEventToServer() {
    StartCoroutine(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](std::shared_ptr<PromotResponseBodyMessage> reply) {
            PromotDebug::Log("SendGameStartEventSuccess:" + (reply ? reply->ToString() : std::string()));
        },
        [](const std::string& error) { PromotDebug::LogError("SendGameStartEventFail:" + error); }, false));
}

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:", gameObject());
    if (!enablePromot()) {
        RequestPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    engine::Ref<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestPromotGameList(
        bundle(), platform(),
        [self](std::shared_ptr<PromotResponseBodyOnPromotGames> reply) {
            if (self) self->RequestPromotListSuccess(reply);
        },
        [self](const std::string& error) {
            if (self) self->RequestPromotListFail(error);
        },
        promotListResourceTypes));
}

void PromotSystemManagers::RequestPromotListFail(const std::string& error) {
    PromotDebug::LogError("RequestPromotListFail:" + error, gameObject());
    if (!enablePromot() || hasRetryRequestPromotList) return;
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer", gameObject());
    RequestPromotListFromServer();
}

void PromotSystemManagers::RequestPromotListSuccess(const std::shared_ptr<PromotResponseBodyOnPromotGames>& reply) {
    if (!reply) {
        PromotDebug::LogError("Callback Excute Error:empty promoted list reply", gameObject());
        return;
    }
    try {
        promotGames.clear();
        promotGames_Installed.clear();
        for (const PromotGameList* list : {&reply->inner_games, &reply->ext_games})
            for (const auto& game : *list)
                if (game) promotGames.push_back(game);
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply->ResponeState() +
                                      ", game count:" + std::to_string(promotGames.size()),
                                  gameObject());

        if (cullInstalledGames()) {
            PromotGameList kept;
            for (auto& game : promotGames) {
                if (IsInstalled(*game)) promotGames_Installed.push_back(game);
                else kept.push_back(game);
            }
            promotGames = std::move(kept);
        }

        promotInterstitialGames.clear();
        for (const auto& game : promotGames)
            if (game->interstitial) promotInterstitialGames.push_back(game);
        // A list that marks no game for interstitials offers every game.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);

        promotBannerResourceReadyGames.clear();
        promotInterstitialResourceReadyGames.clear();
        promotFullScreenInterstitialResourceReadyGames.clear();
        promotVideoResourceReadyGames.clear();
        FreshResourceReadyGameList(true);
        RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("Callback Excute Error:") + e.what(), gameObject());
    }
}

void PromotSystemManagers::CullUnMatchResourceTypesGameList(PromotGameList& games, const PromotTypes& types) {
    std::erase_if(games, [&types](const auto& game) { return !game || !ContainTargetResourceTypes(*game, types); });
}

bool PromotSystemManagers::ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                                      const PromotTypes& types) {
    for (PromotResourceType type : types)
        if (!game.GetResource(type, true)) return false;
    return true;
}

void PromotSystemManagers::RemoveInstallGameFromList(PromotGameList& games, const std::string& gameId) {
    std::erase_if(games, [&gameId](const auto& game) { return game && game->game_id == gameId; });
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    nowLoadScene = GetCurrentSceneName();
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") +
                                  BoolText(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()));
        return;
    }
    std::vector<std::string> installed;
    for (const auto& game : promotGames)
        if (game && IsInstalled(*game)) installed.push_back(game->game_id);
    simulateInstallInEditor = false;
    for (const std::string& id : installed)
        for (PromotGameList* list : OfferedGameLists()) RemoveInstallGameFromList(*list, id);
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(installed.size()));
    if (!installed.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

void PromotSystemManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0.0f) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime();
    if (autoFreshResourceTypeTimeLeft > 0.0f) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

// Ready lists hold games whose files are cached; nothing is downloaded yet, so every ready list
// stays empty and a refresh only settles the kinds it was asked for.
void PromotSystemManagers::FreshResourceReadyGameList(bool /*forceFresh*/) { requireAutoFreshResourceTypes.clear(); }

// The start-up conversation ends with the promoted list until the pages of other games are
// asked for.
void PromotSystemManagers::RequestUnPromotListFromServer() {}

// No promotion window exists before its pictures are cached.
bool PromotSystemManagers::InShowingPromotMoregames() const { return false; }
bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const { return false; }

bool PromotSystemManagers::IsPromotBannerReady() const { return false; }
bool PromotSystemManagers::IsPromotInterstitialReady() const { return false; }
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() const { return false; }
bool PromotSystemManagers::IsPromotVideoReady() const { return false; }

// No house window can be ready before its pictures are cached, so a request is ignored.
void PromotSystemManagers::ShowInterstitialAds() {}
void PromotSystemManagers::ShowFullScreenInterstitialAds() {}

bool PromotSystemManagers::bannerLoaded() {
    PromotSystemManagers* manager = _instance.get();
    return manager && manager->IsPromotBannerReady();
}

// There is no banner window to show yet, so the banner is never on screen.
bool PromotSystemManagers::IsInShowingBanner() { return false; }

void PromotSystemManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    CopyShowOptions(preBannerShowOptions, options);
}

void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() { isBannerWantShowNow = false; }

void PromotSystemManagers::DestroyBannerAd() { isBannerWantShowNow = false; }

void PromotSystemManagers::LockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager || !engine::IsAlive(item)) return;
    auto& locks = manager->lockBannerItems;
    if (std::any_of(locks.begin(), locks.end(), [item](const auto& r) { return r == item; })) return;
    // A lock hides the banner window and keeps the wish to show it; no window exists yet.
    locks.emplace_back(item);
}

void PromotSystemManagers::UnLockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager) return;
    auto& locks = manager->lockBannerItems;
    auto held = std::find_if(locks.begin(), locks.end(), [item](const auto& r) { return r == item; });
    if (held == locks.end()) return;
    locks.erase(held);
    if (isBannerWantShowNow && !manager->CheckIsLockBanner()) manager->ShowBannerAd();
}

bool PromotSystemManagers::CheckIsLockBanner() {
    std::erase_if(lockBannerItems, [](const auto& r) { return !r; });
    return !lockBannerItems.empty();
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return std::string(PositionName(options.Position)) + "," + SizeName(options.Size);
}

bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag->game_url); }

// The tabbed more-games window is not built yet, so only the publisher's account page opens.
bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    const bool result = isPublisher && PromotPlatForm::OpenMarketPage(promotFlag->account_url);
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + BoolText(isPublisher) + " -> result :" +
                     BoolText(result));
    return result;
}

void PromotSystemManagers::Start() {
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    SetDebug();
    Init(true);
}

void PromotSystemManagers::Update() {
    if (!_instance) {
        _instance = this;
        RenameInstance();
    }
    const std::string scene = GetCurrentSceneName();
    if (nowLoadScene.empty()) nowLoadScene = scene;
    else if (scene != nowLoadScene) CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

}  // namespace game::PromotSystem
