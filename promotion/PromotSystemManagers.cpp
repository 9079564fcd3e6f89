/*
 * Runs the promotion of other games: it fetches what may be offered, has the files downloaded,
 * picks games for the windows and reports clicks and displays. Init drives the start: the flag
 * reply leads to the promoted list, and that list leads to the first page of other games.
 * Candidate lists hold what could be shown, ready lists what is fully downloaded, and the pickers
 * rebuild the second from the first. Finished downloads are noted by kind, and Update refreshes
 * the ready lists from those notes. Server callbacks hold a guarded reference and do nothing once
 * the manager is gone.
 */
#include "promotion/PromotSystemManagers.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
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
#include "promotion/moregames/PromotMoregames.h"
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotFullScreenInterstital.h"
#include "promotion/windows/PromotInterstital.h"
#include "shell/TemplateInstance.h"

namespace game::PromotSystem {

// The manager that the static banner methods work on. Instance() and Update() both fill it when it
// is empty, so a manager placed in a scene registers itself even if nobody calls Instance().
engine::Ref<PromotSystemManagers> PromotSystemManagers::_instance;
// Lets Instance() build a manager from the template at most once. It is cleared when a manager is
// found or a creation is tried, so a failed creation is not repeated on later calls.
bool PromotSystemManagers::firstInit = true;
// The wish to show a banner, kept apart from whether the window is visible. Locks hide the window
// but leave this set, whereas hiding, destroying and Init clear it. UnLockBanner relies on it to
// know whether to bring the banner back.
bool PromotSystemManagers::isBannerWantShowNow = false;
PromotBannerShowOptions PromotSystemManagers::preBannerShowOptions;
// Scratch space for GetRandomGamsInfo, overwritten at each pick from two or more games. Nothing
// may rely on its contents between calls.
PromotGameList PromotSystemManagers::temp_Cache_randomGamesList;

namespace {

const char* PositionName(PromotBannerPosition p) { return p == PromotBannerPosition::Top ? "Top" : "Botton"; }
const char* SizeName(PromotBannerType s) { return s == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The reference is emptied right after the destroy request, so later tests see no window and the
// next display creates a new one.
void DestroyWindow(engine::Ref<engine::Behaviour>& window) {
    if (window) engine::Object::Destroy(window->gameObject());
    window = nullptr;
}

}  // namespace

// Tries the stored reference, then a manager already in the scene, then a new one from the
// template. It can still return null, for example when the template could not be instantiated, so
// callers have to test the result.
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

// Unknown means not detected yet. The first call stores the answer and later calls reuse it.
PromotPlatformType PromotSystemManagers::platform() {
    if (_platform == PromotPlatformType::Unknown) _platform = DetectPromotPlayformType();
    return _platform;
}

// Anything that is not an iPhone player counts as Android, so detection never yields Unknown and
// the cached value settles after one call.
PromotPlatformType PromotSystemManagers::DetectPromotPlayformType() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? PromotPlatformType::IOS
                                                                                     : PromotPlatformType::Android;
}

// Stores the flag only. Lists already built are not filtered here; the flag matters when a list or
// page arrives and when the scene changes.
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

// Connects the download queue to this manager, which also runs its routines. A finished download
// only marks its kind for a later refresh. Too many expired links cause a partial Init, which asks
// for a new promoted list and keeps the files already fetched. The queue's limits are not set here
// but copied in by Init.
PromotSystemManagers::PromotSystemManagers() {
    loadQueue.set_runner(this);
    loadQueue.onResourceLoaded = [this](PromotResourceType type) { AddNewResourceLoad(type); };
    loadQueue.onTooManyExpiredUrls = [this] { Init(false); };
}

// Lists from which a game can be offered, as candidates followed by their ready list; promotGames
// itself serves as the banner's candidates. Init empties them and CheckAndRemoveInstallGames
// removes games from them through this one array, so a new offered list has to be added here and
// the array size raised. The groups for custom combinations are not included, and both callers
// handle those separately.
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

// The queue works on copies, so changing one of these fields on the manager has no effect on
// downloads until the next Init.
void PromotSystemManagers::ConfigureLoadQueue() {
    loadQueue.maxResourceLoading = maxResourceLoading;
    loadQueue.failReconnectDelay = failReconnectDelay;
    loadQueue.maxExpiresResourceUrlCount = maxExpiresResourceUrlCount;
    loadQueue.maxVideoCacheResourceCount = maxVideoCacheResourceCount;
    loadQueue.maxImageCacheResourceCount = maxImageCacheResourceCount;
}

// Brings the manager back to its starting state. A full run (true) also drops the flag reply and
// all loaders and begins with the flag request. A partial run (false) keeps the flag and the
// loaded files and goes straight to the promoted list. Routines are stopped first, so no old reply
// can write into lists that are being emptied.
void PromotSystemManagers::Init(bool forceClearAll) {
    // Requests in flight and downloads end here without calling back.
    StopAllCoroutines();
    ConfigureLoadQueue();
    if (forceClearAll) {
        ClampCacheResourceCount();
        // With the simulation off, IsInstalled asks the platform even in the editor, so the first
        // list after a full start is not thinned at random.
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
    // Flag and list requests get one retry each per Init; clearing the marks here renews that
    // allowance.
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;

    for (PromotGameList* list : OfferedGameLists()) list->clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    // The groups stay and only their games go: a view may hold a shared pointer to its group and
    // must go on seeing the same object.
    for (auto& info : unSpeicalItemResourceReadyInfoList)
        if (info) info->resourceReadyGames.clear();

    // Pages count from 1, and a current page of -1 later means the end has been reached. A page
    // size of -1 means unknown until the first page with games arrives.
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();

    // Files already fetched stay on a partial re-initialisation; everything unfinished starts over.
    loadQueue.Clear(forceClearAll);

    // Holders of a lock lose it here and must lock again; a later unlock by one of them finds no
    // entry and does nothing.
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
    // Stopping the routines ended any running send without a callback, so nobody else would reset
    // these flags. Left set, they would block further statistics of that kind.
    clickSendInFlight_ = false;
    displaySendInFlight_ = false;
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
    pageRetrySeconds_ = kFirstPageRetrySeconds;
    pageRetryPending_ = false;
    pageFailed_ = false;

    // The flag's success handler goes on to request the promoted list itself, so a full start
    // reaches the same point one step later.
    if (forceClearAll) RequestPromotFlagFromServer();
    else RequestPromotListFromServer();
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

// Records a kind once however many files of it arrive, so ten finished pictures lead to one
// refresh. CheckAutoFreshResourceReadyGameList picks the kinds up after its interval.
void PromotSystemManagers::AddNewResourceLoad(PromotResourceType type) {
    if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) ==
        requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(type);
}

bool PromotSystemManagers::IsInstalled(const PromotResponseBodyGameInfo& game) {
    if (simulateInstallInEditor && engine::Application::isEditor()) {
        // In a simulated run about one game in four counts as installed. The draw is made anew at
        // each call, so two calls for the same game may disagree; callers that need one answer
        // have to keep it.
        if (engine::Random::value() >= 0.25f) return false;
        PromotDebug::PrintMessage("Simulate " + game.name + " is Installed");
        return true;
    }
    return PromotPlatForm::IsInstalled(game);
}

void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:", gameObject());
    // Numbers the request so that only the latest one may act. If attempt 1 answers after attempt
    // 2 has started, its number no longer matches flagAttempt_ and the reply is ignored, which
    // prevents a second start event and a second list request.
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
    // A missing reply is treated like a failed request, so it can still use the single retry.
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
    // The mark is set before the error text is examined, so a refusal uses up the retry as well.
    // Otherwise the request is repeated at once, without a wait, and a second failure ends the
    // attempts until the next Init.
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
        [self = engine::Ref<PromotSystemManagers>(this)](std::shared_ptr<PromotResponseBodyMessage> reply) {
            if (self) self->SendGameStartEventSuccess(reply);
        },
        [self = engine::Ref<PromotSystemManagers>(this)](const std::string& error) {
            if (self) self->SendGameStartEventFail(error);
        },
        false));
}

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:", gameObject());
    // With promotion disabled no request goes out. The failure handler logs the reason and, as it
    // tests enablePromot() too, does not call back into this method.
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

// Repeats the request once, immediately. The mark has to be set before the new request, because
// that request can fail into this method again and must then stop.
void PromotSystemManagers::RequestPromotListFail(const std::string& error) {
    PromotDebug::LogError("RequestPromotListFail:" + error, gameObject());
    if (!enablePromot() || hasRetryRequestPromotList) return;
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer", gameObject());
    RequestPromotListFromServer();
}

// Rebuilds everything that depends on the promoted list: first the list itself, then the candidate
// lists per window type, then the ready lists. The first page of other games is requested last,
// because its handler fills the places of installed games recorded here.
void PromotSystemManagers::RequestPromotListSuccess(const std::shared_ptr<PromotResponseBodyOnPromotGames>& reply) {
    if (!reply) {
        PromotDebug::LogError("Callback Excute Error:empty promoted list reply", gameObject());
        return;
    }
    try {
        promotGames.clear();
        promotGames_Installed.clear();
        // The order counts: inner games come before external ones, and the pickers force downloads
        // for the first entries of a list only.
        for (const PromotGameList* list : {&reply->inner_games, &reply->ext_games})
            for (const auto& game : *list)
                if (game) promotGames.push_back(game);
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply->ResponeState() +
                                      ", game count:" + std::to_string(promotGames.size()),
                                  gameObject());

        if (cullInstalledGames()) {
            // Installed games leave the offer but are remembered in promotGames_Installed. Each
            // stands for a free place that RequestUnPromotListSuccess tries to fill with another
            // game.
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
        // Both copies are taken before the filtering below, so each list is reduced by its own
        // kinds only. Copied after it, they would also lack games that merely miss a kind needed
        // by the interstitial window.
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);

        // Needed before the refresh, because CheckResourceReady takes equal sizes to mean
        // complete. Three old ready games against three new candidates would otherwise stay in
        // place.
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

// Null entries go as well, so later code can use the remaining games without a test. With no kinds
// given, every non-null game stays.
void PromotSystemManagers::CullUnMatchResourceTypesGameList(PromotGameList& games, const PromotTypes& types) {
    std::erase_if(games, [&types](const auto& game) { return !game || !ContainTargetResourceTypes(*game, types); });
}

// Asks whether the game has a record for each kind, not whether the files have been downloaded;
// that is what IsResourceReady tests. An empty list of kinds is met by any game.
bool PromotSystemManagers::ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                                      const PromotTypes& types) {
    for (PromotResourceType type : types)
        if (!game.GetResource(type, true)) return false;
    return true;
}

// Compares ids rather than pointers, so a separate object describing the same game is removed too.
void PromotSystemManagers::RemoveInstallGameFromList(PromotGameList& games, const std::string& gameId) {
    std::erase_if(games, [&gameId](const auto& game) { return game && game->game_id == gameId; });
}

// Called by Update when the active scene has changed, so a game installed in the meantime stops
// being offered. Unlike the filtering of a new list, this does not record the removed games for
// replacement.
void PromotSystemManagers::CheckAndRemoveInstallGames() {
    // Stored before the early returns; otherwise Update would see a changed scene again in the
    // next frame and call this each time.
    nowLoadScene = GetCurrentSceneName();
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") +
                                  BoolText(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()));
        return;
    }
    // The ids are collected in one pass before anything is removed. That keeps promotGames
    // unchanged while it is walked and gives one answer per game for all lists, which matters when
    // the answer is simulated at random.
    std::vector<std::string> installed;
    for (const auto& game : promotGames)
        if (game && IsInstalled(*game)) installed.push_back(game->game_id);
    simulateInstallInEditor = false;
    for (const std::string& id : installed) {
        for (PromotGameList* list : OfferedGameLists()) RemoveInstallGameFromList(*list, id);
        // The windows' own combinations show promoted games too.
        for (auto& group : unSpeicalItemResourceReadyInfoList)
            if (group) RemoveInstallGameFromList(group->resourceReadyGames, id);
    }
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(installed.size()));
    // Asks for a new list only when this removal emptied the offer. A list that was empty
    // beforehand returned earlier, so it does not cause an Init at each scene change.
    if (!installed.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

// The countdown runs only while some kind is waiting, and downloads that finish meanwhile join the
// same refresh. With 0.5 s left and frames of 0.2 s, the value goes 0.3, 0.1, -0.1 and the third
// frame refreshes. Unscaled time keeps it running while the game is paused through its time scale.
void PromotSystemManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0.0f) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime();
    if (autoFreshResourceTypeTimeLeft > 0.0f) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

// ---------------------------------------------------------------------------------------
// Ready lists and pickers

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game,
                                           const PromotTypes& types) {
    // The test has a side effect: GetResourceLoader starts or restarts a loader that is not
    // loaded. With forceLoad false, a record the queue does not know gives no loader and counts as
    // not ready. Without any kinds the game is ready at once.
    bool ready = true;
    // No early stop: one test asks for every kind of the game, so their downloads run together.
    for (PromotResourceType type : types) {
        const auto record = game.GetResource(type, false);
        const auto loader = record ? loadQueue.GetResourceLoader(forceLoad, record) : nullptr;
        if (!loader || loader->state != PromotResourceInfoLoaderState::Success) ready = false;
    }
    return ready;
}

// Rebuilds a ready list from its candidates. The limit bounds which games may start new downloads:
// with a limit of 3 and 5 candidates, the first three are forced, while the other two get in only
// if the queue already knows their records and has them loaded. A limit of 0 or less forces the
// whole list.
void PromotSystemManagers::CheckResourceReady(PromotGameList& ready, const PromotGameList& candidates, int limit,
                                              const PromotTypes& types) {
    // A ready list holds a subset of its candidates, so equal sizes mean nothing is left to check.
    // This holds only while both lists change together: code that replaces the candidates must
    // clear the ready list, as RequestPromotListSuccess does.
    if (ready.size() == candidates.size()) return;
    ready.clear();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto& game = candidates[i];
        if (!game) continue;
        const bool forceLoad = limit <= 0 || i < static_cast<size_t>(limit);
        if (IsResourceReady(forceLoad, *game, types)) ready.push_back(game);
    }
}

PromotSystemManagers::GamePtr PromotSystemManagers::GetRandomGamsInfo(const PromotGameList& list,
                                                                      const GamePtr& cullItem) {
    if (list.empty()) return nullptr;
    // With a single game cullItem is ignored, so a caller gets the same game again rather than
    // nothing.
    if (list.size() == 1) return list.front();
    temp_Cache_randomGamesList = list;
    // Leaves out the game given by the caller, normally to avoid a repeat. One entry at most is
    // erased and the list had at least two, so the count below cannot be zero.
    if (cullItem && !cullItem->game_id.empty()) {
        auto same = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                                 [&cullItem](const GamePtr& g) { return g && g->game_id == cullItem->game_id; });
        if (same != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(same);
    }
    const int count = static_cast<int>(temp_Cache_randomGamesList.size());
    // The remainder keeps the index within the list: with 3 games, a draw of 250 gives 250 % 3 =
    // 1, the second game.
    const int r = engine::Random::Range(0, 100 * count);
    return temp_Cache_randomGamesList[static_cast<size_t>(r % count)];
}

// Refreshes the ready list, then picks from it. Ready games win even when they are not required.
// With none ready, requireReady true gives null, while false gives some candidate whose files may
// still be downloading.
PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotInfo(bool requireReady, const GamePtr& cullItem,
                                                                  int limit, const PromotGameList& candidates,
                                                                  PromotGameList& ready, const PromotTypes& types) {
    CheckResourceReady(ready, candidates, limit, types);
    return GetRandomGamsInfo(requireReady || !ready.empty() ? ready : candidates, cullItem);
}

// A list with at least one game answers at once and is not refreshed. An empty one runs the
// picker, which rebuilds the list and may start downloads, so asking repeatedly is also what moves
// the loading forward.
bool PromotSystemManagers::IsPromotReady(const PromotGameList& ready, Picker picker) {
    if (!enablePromot()) return false;
    return !ready.empty() || (this->*picker)(true, nullptr) != nullptr;
}

// Banners have no candidate list of their own and draw from all promoted games, so a game without
// the banner's kinds is sorted out only by the readiness test. The preload limit is the one for
// interstitials, which the other pickers share.
PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotBannerInfo(bool requireReady, const GamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         promotBannerResourceReadyGames, promotBannerResourceTypes);
}

PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotInterstitialInfo(bool requireReady,
                                                                              const GamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}

PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotFullScreenInterstitialInfo(bool requireReady,
                                                                                        const GamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                         promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                         promotFullScreenInterstitialResourceTypes);
}

PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotVideoInfo(bool requireReady, const GamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                         promotVideoResourceReadyGames, promotVideoResourceTypes);
}

bool PromotSystemManagers::IsPromotBannerReady() {
    return IsPromotReady(promotBannerResourceReadyGames, &PromotSystemManagers::GetPromotBannerInfo);
}
bool PromotSystemManagers::IsPromotInterstitialReady() {
    return IsPromotReady(promotInterstitialResourceReadyGames, &PromotSystemManagers::GetPromotInterstitialInfo);
}
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
    return IsPromotReady(promotFullScreenInterstitialResourceReadyGames,
                         &PromotSystemManagers::GetPromotFullScreenInterstitialInfo);
}
bool PromotSystemManagers::IsPromotVideoReady() {
    return IsPromotReady(promotVideoResourceReadyGames, &PromotSystemManagers::GetPromotVideoInfo);
}

// Finds or creates the ready list for a combination of kinds. The caller's list is sorted in place
// first, so two views naming the same kinds in different order share one group. New groups are
// kept through Init, which only empties them.
std::shared_ptr<PromotResourceReadyInfo> PromotSystemManagers::ChechAndGetPromotGameReadyInfo(PromotTypes& types) {
    if (types.empty()) return nullptr;
    if (types.size() >= 2) std::sort(types.begin(), types.end());
    std::shared_ptr<PromotResourceReadyInfo> found;
    for (const auto& group : unSpeicalItemResourceReadyInfoList)
        if (group && CheckSameResourceTypesArray(group->resourceTypes, types)) found = group;
    if (found) return found;
    found = std::make_shared<PromotResourceReadyInfo>();
    found->resourceTypes = types;
    unSpeicalItemResourceReadyInfoList.push_back(found);
    return found;
}

// The caller's group pointer works as a cache: it is looked up again only when it is empty or the
// wanted kinds have changed, and then it is replaced in the caller.
void PromotSystemManagers::CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& group, PromotTypes& types) {
    if (!group || !CheckSameResourceTypesArray(group->resourceTypes, types)) group = ChechAndGetPromotGameReadyInfo(types);
}

bool PromotSystemManagers::IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& group, PromotTypes& types) {
    if (!enablePromot() || types.empty()) return false;
    // The group must be settled before its list is read, since the pointer passed in may be null
    // or belong to another combination.
    CheckTargetTypeGroup(group, types);
    if (!group) return false;
    return !group->resourceReadyGames.empty() || GetPromotResourceInfo(group, true, types, nullptr) != nullptr;
}

PromotSystemManagers::GamePtr PromotSystemManagers::GetPromotResourceInfo(
    std::shared_ptr<PromotResourceReadyInfo>& group, bool requireReady, PromotTypes& types, const GamePtr& cullItem) {
    if (types.empty()) return nullptr;
    CheckTargetTypeGroup(group, types);
    if (!group) return nullptr;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         group->resourceReadyGames, types);
}

// Tests the first gameCount promoted games, forcing their downloads. A count above the list size
// is cut to it, and a negative one becomes 0; with nothing to test the result is true. It stops at
// the first game that is not ready, so later games are not asked for in that call.
bool PromotSystemManagers::IsPromotResourceReady(int gameCount, const PromotTypes& types) {
    const size_t count = std::min(static_cast<size_t>(std::max(gameCount, 0)), promotGames.size());
    for (size_t i = 0; i < count; ++i)
        if (!promotGames[i] || !IsResourceReady(true, *promotGames[i], types)) return false;
    return true;
}

bool PromotSystemManagers::ContainOneTargetResourceType(const PromotTypes& types, const PromotTypes& wanted) {
    return std::any_of(types.begin(), types.end(), [&wanted](PromotResourceType t) {
        return std::find(wanted.begin(), wanted.end(), t) != wanted.end();
    });
}

// The results of these calls are ignored: they are made for their effect, which is to rebuild a
// ready list that is still empty and to ask for its files. A new promoted list forces all four;
// the timed refresh touches only those that use a kind which has just arrived.
void PromotSystemManagers::FreshResourceReadyGameList(bool forceFresh) {
    const PromotTypes fresh = requireAutoFreshResourceTypes;
    auto wanted = [&](const PromotTypes& types) { return forceFresh || ContainOneTargetResourceType(types, fresh); };
    if (wanted(promotBannerResourceTypes)) IsPromotBannerReady();
    if (wanted(promotInterstitialResourceTypes)) IsPromotInterstitialReady();
    if (wanted(promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
    if (wanted(promotVideoResourceTypes)) IsPromotVideoReady();
    requireAutoFreshResourceTypes.clear();
}

// ---------------------------------------------------------------------------------------
// House windows

bool PromotSystemManagers::IsInDisplaying(const engine::Ref<engine::Behaviour>& window) {
    return window && window->gameObject()->activeSelf();
}

bool PromotSystemManagers::InShowingPromotMoregames() const { return IsInDisplaying(currentPromotMoregames); }

bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
    return IsInDisplaying(currentPromotInterstital) || IsInDisplaying(currentPromotFullScreenInterstital);
}

// With nothing ready no window opens, but the readiness test has then asked for the files, so a
// later call may succeed.
void PromotSystemManagers::ShowInterstitialAds() {
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                     " --> IsPromotInterstitialReady:" + BoolText(ready));
    if (ready && enablePromot()) DisplayInterstitialWindow();
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                     " --> IsPromotFullScreenInterstitialReady:" + BoolText(ready));
    if (ready && enablePromot()) DisplayFullScreenInterstitialWindow();
}

// Uses the stored reference instead of Instance(), so a mere question does not create a manager.
bool PromotSystemManagers::bannerLoaded() {
    PromotSystemManagers* manager = _instance.get();
    return manager && manager->IsPromotBannerReady();
}

// Derived from the wish, the files, the locks and the existence of a window; the window's own
// active state is not consulted.
bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* manager = _instance.get();
    return manager && isBannerWantShowNow && bannerLoaded() && !manager->CheckIsLockBanner() &&
           manager->currentPromotBannerItem;
}

void PromotSystemManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    // Copied first: `options` may be the stored options themselves.
    const PromotBannerShowOptions wanted = options;
    // An existing window is reused only if its options are unchanged and a banner is ready.
    // Otherwise the options are stored for later calls without arguments, and the window is loaded
    // for them.
    if (currentPromotBannerItem && bannerLoaded() && CompareShowOptions(wanted, preBannerShowOptions)) {
        DisplayBannerWindow(wanted);
    } else {
        CopyShowOptions(preBannerShowOptions, wanted);
        LoadBannerWindow(wanted);
    }
    // Comes after the display on purpose of order: a locked banner is still prepared and then
    // switched off. As the wish stays set, the last unlock can show it.
    if (CheckIsLockBanner() || !enablePromot()) {
        if (currentPromotBannerItem) currentPromotBannerItem->gameObject()->SetActive(false);
    }
}

// Showing and then hiding leaves a prepared but inactive window and clears the wish, so an unlock
// will not bring it up before ShowBannerAd is called.
void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    if (currentPromotBannerItem) currentPromotBannerItem->gameObject()->SetActive(false);
}

void PromotSystemManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    DestroyWindow(currentPromotBannerItem);
}

void PromotSystemManagers::LockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager || !engine::IsAlive(item)) return;
    auto& locks = manager->lockBannerItems;
    // An object holds at most one lock: locking twice with the same item still needs a single
    // unlock.
    if (std::any_of(locks.begin(), locks.end(), [item](const auto& r) { return r == item; })) return;
    // Hides the window but keeps the wish, so the last unlock can show it again.
    if (manager->currentPromotBannerItem) manager->currentPromotBannerItem->gameObject()->SetActive(false);
    locks.emplace_back(item);
}

// The item is tested for null only and then compared with the holders. If A and B both hold locks,
// releasing A leaves the banner hidden and releasing B shows it again, provided it is still
// wanted.
void PromotSystemManagers::UnLockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager || !item) return;
    auto& locks = manager->lockBannerItems;
    auto held = std::find_if(locks.begin(), locks.end(), [item](const auto& r) { return r == item; });
    if (held == locks.end()) return;
    locks.erase(held);
    if (isBannerWantShowNow && !manager->CheckIsLockBanner()) manager->ShowBannerAd();
}

// Holders that no longer exist are dropped whenever the locks are checked; without this, an object
// destroyed before it unlocked would keep the banner hidden for good.
void PromotSystemManagers::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const auto& r) { return !r; });
}

bool PromotSystemManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return std::string(PositionName(options.Position)) + "," + SizeName(options.Size);
}

// Needs promotFlag to be set. A full Init puts an empty reply there, so the pointer is usable even
// before the server has answered.
bool PromotSystemManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag->game_url); }

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    bool result = false;
    if (isPublisher) {
        result = PromotPlatForm::OpenMarketPage(promotFlag->account_url);
    } else {
        OpenMoreGamesWindow();
        // Only a window that is really there counts as opened.
        result = InShowingPromotMoregames();
    }
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + BoolText(isPublisher) + " -> result :" +
                     BoolText(result));
    return result;
}

void PromotSystemManagers::ActivateWindow(const engine::Ref<engine::Behaviour>& window) {
    if (window) window->gameObject()->SetActive(true);
}

// Each window is made from the template named like its class on first display, then shown
// again with a game picked anew.
void PromotSystemManagers::DisplayInterstitialWindow() { PromotItem::Display<PromotInterstital>(currentPromotInterstital); }
void PromotSystemManagers::DisplayFullScreenInterstitialWindow() {
    PromotItem::Display<PromotFullScreenInterstital>(currentPromotFullScreenInterstital);
}
// The layout is applied only when a display gave back a window, and after that display, since the
// window may have been created by it.
void PromotSystemManagers::DisplayBannerWindow(const PromotBannerShowOptions& options) {
    if (auto* banner = PromotItem::Display<PromotBanner>(currentPromotBannerItem))
        banner->SetToTargetLayout(options.Size, options.Position);
}
void PromotSystemManagers::LoadBannerWindow(const PromotBannerShowOptions& options) {
    PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
}
// If the template gives no window the reference stays empty, the activation does nothing and the
// next call tries again. OpenPromotMoreGames therefore checks the window rather than assuming
// success.
void PromotSystemManagers::OpenMoreGamesWindow() {
    if (!currentPromotMoregames)
        currentPromotMoregames = InstantiateTemplateRoot<PromotMoregames>("PromotMoregames", "PromotSystemManagers",
                                                                          "more-games window");
    ActivateWindow(currentPromotMoregames);
}

// ---------------------------------------------------------------------------------------
// Statistics

void PromotSystemManagers::AddPromotEvents(EventIds& list, const GamePtr& game,
                                           const std::vector<std::string>& resourceIds,
                                           const engine::Object* context) {
    // An event without a game or resource ids is logged and not recorded. The public methods may
    // still send afterwards, which concerns events recorded earlier.
    if (!game || resourceIds.empty()) {
        // Joined, not formatted: a server name may hold braces.
        const std::string name = game ? game->name : std::string();
        PromotDebug::LogError(name + " -> Null Promot Event Resource Ids of " + name + ", ", context);
        return;
    }
    list.emplace_back(game->game_id, resourceIds);
}

// Tries to send at once. If a batch is under way or the interval has not passed, the event stays
// in the list and leaves with a later send.
void PromotSystemManagers::AddClickEvent(const GamePtr& game, const std::vector<std::string>& resourceIds,
                                         const engine::Object* context) {
    AddPromotEvents(currentClickEventIds, game, resourceIds, context);
    SendClickEventToServer();
}

// With checkSendCondition false the display is only recorded, so a caller can add several and have
// them leave in one batch.
void PromotSystemManagers::AddDisplayedEvent(const GamePtr& game, const std::vector<std::string>& resourceIds,
                                             const engine::Object* context, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, game, resourceIds, context);
    if (checkSendCondition) SendDisplayedEventToServer();
}

void PromotSystemManagers::SendClickEventToServer() { SendPromotEventsToServer(true); }
void PromotSystemManagers::SendDisplayedEventToServer() { SendPromotEventsToServer(false); }

// Clicks and displays go through the same steps on separate state, chosen by the references below.
// Events move from the current list to the sending list and are dropped on success or returned on
// failure. The flag allows one batch of each kind at a time, which keeps the sending list from
// being overwritten while its outcome is open.
void PromotSystemManagers::SendPromotEventsToServer(bool clicks) {
    bool& inFlight = clicks ? clickSendInFlight_ : displaySendInFlight_;
    float& lastSend = clicks ? preSendClickEventTime : preSendDisplayEventTime;
    EventIds& current = clicks ? currentClickEventIds : currentDisplayedEventIds;
    EventIds& sending = clicks ? inSendingClickEventIds : inSendingDisplayedEventIds;
    // For an interval of 5 s and a last send at 100, a call at 104 is held back because 100 > 99,
    // and one at 105 passes because 100 > 100 is false.
    const float now = engine::Time::unscaledTime();
    // A batch on its way or nothing to send keeps the send time, so the next item can go at once.
    if (inFlight || current.empty() || lastSend > now - minSendEventOffsetTime) return;
    // Set when the batch leaves, not when it is answered, so a failed batch also waits out the
    // interval before it can be sent again.
    lastSend = now;
    sending = std::move(current);
    // A moved-from vector has unspecified contents, so it is cleared explicitly before new events
    // are added to it.
    current.clear();
    inFlight = true;
    engine::Ref<PromotSystemManagers> self(this);
    auto success = [self, clicks](std::shared_ptr<PromotResponseBodyMessage> reply) {
        if (!self) return;
        if (clicks) self->SendClickEventSuccess(reply);
        else self->SendDisplayedEventSuccess(reply);
    };
    auto fail = [self, clicks](const std::string& error) {
        if (!self) return;
        if (clicks) self->SendClickEventFail(error);
        else self->SendDisplayedEventFail(error);
    };
    StartCoroutine(clicks ? ServerConnector::SendClickEvenst(success, fail, false, sending)
                          : ServerConnector::SendDisplayedEvenst(success, fail, false, sending));
}

namespace {

void BatchSent(bool& inFlight, PromotSystemManagers::EventIds& sending) {
    inFlight = false;
    sending.clear();
}

// The batch goes behind what was recorded meanwhile, to leave with the next send.
void BatchFailed(bool& inFlight, PromotSystemManagers::EventIds& current, PromotSystemManagers::EventIds& sending) {
    inFlight = false;
    // Must happen before the clear below. With A and B sent and C recorded meanwhile, the current
    // list becomes C, A, B. Nothing is sent from here; the merged list waits for the next send
    // call.
    current.insert(current.end(), std::make_move_iterator(sending.begin()), std::make_move_iterator(sending.end()));
    sending.clear();
}

std::string ReplyText(const std::shared_ptr<PromotResponseBodyMessage>& reply) {
    return reply ? reply->ToString() : std::string();
}

}  // namespace

void PromotSystemManagers::SendClickEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply) {
    BatchSent(clickSendInFlight_, inSendingClickEventIds);
    PromotDebug::Log("SendClickEventSuccess:" + ReplyText(reply));
}

void PromotSystemManagers::SendClickEventFail(const std::string& error) {
    BatchFailed(clickSendInFlight_, currentClickEventIds, inSendingClickEventIds);
    PromotDebug::LogError("SendClickEventFail:" + error);
}

void PromotSystemManagers::SendDisplayedEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply) {
    BatchSent(displaySendInFlight_, inSendingDisplayedEventIds);
    PromotDebug::Log("SendDisplayedEventSuccess:" + ReplyText(reply));
}

void PromotSystemManagers::SendDisplayedEventFail(const std::string& error) {
    BatchFailed(displaySendInFlight_, currentDisplayedEventIds, inSendingDisplayedEventIds);
    PromotDebug::LogError("SendDisplayedEventFail:" + error);
}

void PromotSystemManagers::SendGameStartEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply) {
    PromotDebug::Log("SendGameStartEventSuccess:" + ReplyText(reply));
}

void PromotSystemManagers::SendGameStartEventFail(const std::string& error) {
    PromotDebug::LogError("SendGameStartEventFail:" + error);
}

// ---------------------------------------------------------------------------------------
// Pages of the other games, replacements and list requests

void PromotSystemManagers::RequestUnPromotListFromServer() {
    // Copied because the callbacks compare it with the page that is awaited when they run, which
    // may have moved on by then.
    const int page = unPromotGamesCurrentPage;
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(page), gameObject());
    // A new request settles the earlier failure; the mark comes back only if this one fails
    // through PageRequestFailed.
    pageFailed_ = false;
    if (!enablePromot()) {
        RequestUnPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    if (page == -1) {
        RequestUnPromotListFail(std::string(PromotDebug::HasReachTheEnd));
        return;
    }
    engine::Ref<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), page,
        [self, page](std::shared_ptr<PromotResponseBodyUnPromotGames> reply) {
            // Only the page the walk waits for counts: a second answer to it (a retry's, or the
            // late outcome of a request that was told to wait) would list its games twice.
            if (!self) return;
            if (page != self->unPromotGamesCurrentPage) {
                PromotDebug::Log("RequestUnPromotListSuccess : page " + std::to_string(page) + " answered already");
                return;
            }
            self->RequestUnPromotListSuccess(reply);
        },
        [self, page](const std::string& error) {
            if (self && page == self->unPromotGamesCurrentPage) self->RequestUnPromotListFail(error);
        },
        unPromotResourceTypes));
}

void PromotSystemManagers::RequestUnPromotListFail(const std::string& error) {
    PromotDebug::LogError("RequestUnPromotListFail:" + error, gameObject());
    // These two texts come from the checks made before sending. Waiting would not change either of
    // them, so no retry is planned.
    if (error == PromotDebug::HasDisablePromot || error == PromotDebug::HasReachTheEnd) return;
    PageRequestFailed();
}

// A failed page is asked for again from a routine after a real-time wait, never from inside
// the failure, and only while some list still waits for games.
void PromotSystemManagers::PageRequestFailed() {
    pageFailed_ = true;
    // One wait serves however many failures occur during it, so retries cannot pile up.
    if (pageRetryPending_) return;
    pageRetryPending_ = true;
    // Takes the current wait and doubles the next one up to the cap. With a first wait of 5 s and
    // a cap of 60 s the waits would be 5, 10, 20, 40, 60 and 60. A page that arrives resets this.
    const double wait = pageRetrySeconds_;
    pageRetrySeconds_ = std::min(pageRetrySeconds_ * 2.0, kMaxPageRetrySeconds);
    StartCoroutine(RetryPageAfter(wait));
}

engine::Routine PromotSystemManagers::RetryPageAfter(double seconds) {
    co_await engine::WaitForSecondsRealtime(static_cast<float>(seconds));
    // Cleared before the request, so that a new failure can plan the next wait. If no list is
    // waiting the retry ends here, and pageFailed_ stays set for GetUnPromotGameInfos to notice.
    pageRetryPending_ = false;
    if (!cacheGetUnPromotGameInfosCallbacks.empty() && !HasReachUnPromotListEnd()) RequestUnPromotListFromServer();
}

void PromotSystemManagers::RequestUnPromotListSuccess(const std::shared_ptr<PromotResponseBodyUnPromotGames>& reply) {
    try {
        pageRetrySeconds_ = kFirstPageRetrySeconds;
        // A copy, so filtering the page does not change the reply. A missing reply becomes an
        // empty page and is handled like the end of the list.
        PromotGameList page = reply ? reply->games : PromotGameList{};
        std::erase(page, nullptr);
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + (reply ? reply->ResponeState() : std::string()) +
                                      ", current page :" + std::to_string(unPromotGamesCurrentPage) +
                                      ", game Count :" + std::to_string(page.size()),
                                  gameObject());
        // Tested before the filters below: only a page that arrives without games ends the walk. A
        // page whose games are all filtered out still leads on to the next one.
        if (page.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" +
                                          std::to_string(unPromotGamesCurrentPage),
                                      gameObject());
            unPromotGamesCurrentPage = -1;
        } else {
            // Advanced before any callback runs, because a callback may ask for more games and
            // must then request the following page.
            ++unPromotGamesCurrentPage;
            // Fixed by the first page with games, before filtering. If it brings 20 games and 5
            // are filtered out, the size is still 20, and a list asking for 20 waits for a further
            // page or the end.
            if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
            CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
            if (cullInstalledGames()) std::erase_if(page, [this](const GamePtr& g) { return IsInstalled(*g); });

            // Installed games beyond the number of chosen replacements are places still to fill.
            // With 3 installed and 1 already chosen, k0 is 1 and at most the first two games of
            // this page are considered.
            if (promotGames_Installed.size() > promotGames_Addition.size() && !page.empty()) {
                // Taken before the loop, since promotGames_Addition grows inside it and the bound
                // would otherwise shift.
                const size_t k0 = promotGames_Addition.size();
                PromotGameList batch;
                std::vector<size_t> taken;
                for (size_t i = 0; k0 + i < promotGames_Installed.size() && i < page.size(); ++i) {
                    const GamePtr& game = page[i];
                    try {
                        if (!cullInstalledGames() || IsInstalled(*game)) continue;
                        PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[k0 + i]->ToString() +
                                                  " with :" + game->ToString());
                        promotGames_Addition.push_back(game);
                        batch.push_back(game);
                        taken.push_back(i);
                    } catch (const std::exception& e) {
                        PromotDebug::LogError("Deal Addition Game Error At " + game->name + ", Error:" + e.what());
                    }
                }
                // Erased from the back so the remaining positions stay valid: for positions 0 and
                // 2, removing 0 first would move the other game to 1.
                for (auto it = taken.rbegin(); it != taken.rend(); ++it)
                    page.erase(page.begin() + static_cast<std::ptrdiff_t>(*it));
                // With no replacement chosen, the promoted list is as complete as this page can
                // make it and waiting requests are answered. Otherwise they wait until the
                // resources of the chosen games have arrived.
                if (batch.empty()) InvokePromotGameInfosCallback();
                else RequestAdditionResourceFromServer(batch);
            } else {
                InvokePromotGameInfosCallback();
            }
            // Done after the chosen games were taken out of the page, so a game is not offered as
            // promoted and listed among the others at once.
            unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
        }
        InvokeUnPromotGameInfosCallback();
        // The walk goes on by itself while some list still lacks games. After the last page the
        // request is refused with HasReachTheEnd, which ends it.
        if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + e.what(), gameObject());
    }
}

void PromotSystemManagers::RequestAdditionResourceFromServer(const PromotGameList& games) {
    if (!enablePromot()) {
        RequestAdditionResourceFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    // Every chosen game is asked for the same kinds as the promoted list, sent as the decimal text
    // of their enum values, so a replacement can be held to the same requirement.
    std::vector<std::string> types;
    for (PromotResourceType type : promotListResourceTypes) types.push_back(std::to_string(static_cast<int>(type)));
    std::vector<PromotRequestBodyGameResource> body;
    for (const auto& game : games)
        if (game) body.emplace_back(game->game_id, types);
    engine::Ref<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestGamePromotResources(
        [self](std::shared_ptr<PromotResponseBodyAdditionPromotGames> reply) {
            if (self) self->RequestAdditionResourceSuccess(reply);
        },
        [self](const std::string& error) {
            if (self) self->RequestAdditionResourceFail(error);
        },
        body));
}

void PromotSystemManagers::RequestAdditionResourceFail(const std::string& error) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + error, gameObject());
    // The chosen games go back to the front of the other games in their order; their
    // installed partners keep waiting for a later page.
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

void PromotSystemManagers::RequestAdditionResourceSuccess(
    const std::shared_ptr<PromotResponseBodyAdditionPromotGames>& reply) {
    try {
        const PromotGameList results = reply ? reply->results : PromotGameList{};
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()));
        for (const auto& result : results) {
            if (!result) continue;
            // Caught per result, so an error in one game does not keep the others from being taken
            // over.
            try {
                // Looked up anew for each result because the erasures below shift positions: with
                // A, B, C waiting, B is at 0 once A has been handled. An id that is not waiting,
                // including one answered a second time, is logged and passed over.
                const int j = GetAdditionGameIndex(result->game_id);
                if (j < 0) {
                    PromotDebug::LogError("Unknow Addition Game Id:" + result->game_id);
                    continue;
                }
                const size_t at = static_cast<size_t>(j);
                GamePtr waiting = promotGames_Addition[at];
                if (ContainTargetResourceTypes(*result, promotListResourceTypes)) {
                    // Only the resources are taken from the reply; the other details stay as the
                    // page delivered them. The waiting object itself is changed, so other holders
                    // of that pointer see the resources too.
                    waiting->resources = result->resources;
                    promotGames.push_back(waiting);
                    const std::string installed =
                        at < promotGames_Installed.size() ? promotGames_Installed[at]->ToString() : std::string();
                    PromotDebug::PrintMessage("Replace Promot Success :" + installed + " with :" + waiting->ToString());
                } else {
                    PromotDebug::LogError(
                        "Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + waiting->name);
                    unPromotGames.push_back(waiting);
                }
                // Whether the game was accepted or returned, its entry and the installed game at
                // the same position leave together. Erasing just one would pair the remaining
                // replacements with the wrong places.
                promotGames_Addition.erase(promotGames_Addition.begin() + j);
                if (at < promotGames_Installed.size()) promotGames_Installed.erase(promotGames_Installed.begin() + j);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + result->game_id + "->" + e.what());
            }
        }
        InvokePromotGameInfosCallback();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + e.what());
    }
}

int PromotSystemManagers::GetAdditionGameIndex(const std::string& gameId) const {
    for (size_t i = 0; i < promotGames_Addition.size(); ++i)
        if (promotGames_Addition[i] && promotGames_Addition[i]->game_id == gameId) return static_cast<int>(i);
    return -1;
}

// Adds the request to its list before running the pass, so data already at hand can answer it
// within this call. The returned request may therefore be finished already, and its callback may
// run before the caller receives it.
std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::CreateInvokRequestList(
    engine::GameObject* item, RequestList& list, const std::function<void()>& pass,
    GetGameInfoRequest::Callback callback, int targetIndex) {
    auto request = std::make_shared<GetGameInfoRequest>(item, std::move(callback), targetIndex);
    list.push_back(request);
    if (pass) pass();
    return request;
}

void PromotSystemManagers::InvokRequestList(RequestList& list, const GetGameInfoRequest::InvokRequestMethod& method) {
    // A callback may ask again, which appends to this list: walk a snapshot, then keep what
    // is still waiting in its order, followed by what was added meanwhile.
    const RequestList walked = list;
    // Plain pointers are enough for the comparison, since the snapshot keeps the requests alive
    // until the end of this method, even if a callback empties the list.
    std::vector<const GetGameInfoRequest*> done;
    // A request whose object no longer exists is dropped without its callback being called.
    for (const auto& request : walked) {
        if (!request || !request->item || method(*request)) done.push_back(request.get());
    }
    std::erase_if(list, [&done](const std::shared_ptr<GetGameInfoRequest>& r) {
        return std::find(done.begin(), done.end(), r.get()) != done.end();
    });
}

// Answers at once if there are promoted games, otherwise leaves the request waiting. It does not
// contact the server itself; the list comes through Init and the handlers that follow it.
std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetPromotGameInfos(engine::GameObject* item,
                                                                             GetGameInfoRequest::Callback callback) {
    return CreateInvokRequestList(
        item, cacheGetPromotGameInfosCallbacks, [this] { InvokePromotGameInfosCallback(); }, std::move(callback), 0);
}

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetUnPromotGameInfos(engine::GameObject* item,
                                                                               GetGameInfoRequest::Callback callback,
                                                                               int startIndex) {
    // startIndex is the first game wanted, and a full page from there is needed. With a page size
    // of 20 and 30 games held, an index of 10 is served now, while 20 needs 40 games and asks for
    // a page.
    auto request = CreateInvokRequestList(
        item, cacheGetUnPromotGameInfosCallbacks, [this] { InvokeUnPromotGameInfosCallback(); }, std::move(callback),
        startIndex);
    // While the page size is unknown (-1) this never asks: the first page comes from start-up.
    // A list that comes after a page failed, once its retry wait is over, asks for it again;
    // else a first page lost while no list waited would leave every list waiting for good.
    const bool wantMore = static_cast<int64_t>(unPromotGames.size()) <
                              static_cast<int64_t>(unPromotGamesPageElementCount) + startIndex ||
                          (pageFailed_ && !pageRetryPending_);
    // If inActioning() holds this back, the request is still in the waiting list, and the handler
    // of an arriving page goes on to further pages while that list has entries.
    if (!inActioning() && wantMore && !HasReachUnPromotListEnd() && !request->isDone()) RequestUnPromotListFromServer();
    return request;
}

void PromotSystemManagers::InvokePromotGameInfosCallback() {
    if (promotGames.empty()) return;
    InvokRequestList(cacheGetPromotGameInfosCallbacks,
                     [this](GetGameInfoRequest& request) { return InvokePromotGameInfosCallback(request); });
}

bool PromotSystemManagers::InvokePromotGameInfosCallback(GetGameInfoRequest& request) {
    if (!promotGames.empty() && request.callback) {
        request.state = PromotResourceInfoLoaderState::Success;
        // The callback gets a pointer to this copy, so it may cause the manager's list to change
        // while reading. The pointer is valid only during the call.
        const PromotGameList games = promotGames;
        // Taken out of the request before it is called, so a nested pass over the same request
        // finds no callback and cannot deliver twice.
        GetGameInfoRequest::Callback callback = std::move(request.callback);
        request.callback = nullptr;
        try {
            callback(&games);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what());
        }
    }
    return request.isDone();
}

void PromotSystemManagers::InvokeUnPromotGameInfosCallback() {
    // After the end an empty list must still go through, otherwise waiting requests would not
    // learn that there is nothing to come.
    if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
    InvokRequestList(cacheGetUnPromotGameInfosCallbacks,
                     [this](GetGameInfoRequest& request) { return InvokeUnPromotGameInfosCallback(request); });
}

bool PromotSystemManagers::InvokeUnPromotGameInfosCallback(GetGameInfoRequest& request) {
    const int64_t start = request.targetIndex;
    const int64_t count = static_cast<int64_t>(unPromotGames.size());
    const int64_t size = unPromotGamesPageElementCount;
    const bool atEnd = HasReachUnPromotListEnd();
    // A request waits until a full page from its start is there, unless the end has been reached.
    // With a size of 20 and a start of 20, it needs 40 games; 39 are enough only at the end.
    if (start < 0 || !request.callback || (size <= 0 && !atEnd) || (count < start + size && !atEnd))
        return request.isDone();
    // At the end of a finished list (or past it) the answer is an empty list, then the end mark.
    const int64_t left = std::max<int64_t>(count - start, 0);
    // At the end the rest may be short: 45 games and a start of 40 give n = 5. If no page ever set
    // the size, everything from the start on is delivered.
    const int64_t n = size > 0 ? std::min(size, left) : left;
    request.state = PromotResourceInfoLoaderState::Success;
    // Both ends are cut to the count, so a start past the end, such as 60 of 45, gives an empty
    // list instead of iterators outside the vector.
    const PromotGameList games(unPromotGames.begin() + std::min(start, count),
                               unPromotGames.begin() + std::min(start + n, count));
    GetGameInfoRequest::Callback callback = std::move(request.callback);
    request.callback = nullptr;
    try {
        callback(&games);
        // The callback can run twice for one request: first with the games, then with null to say
        // that no more will follow. Callers must accept null. If the first call throws, the end
        // mark is not sent.
        if (start + n >= count && atEnd) callback(nullptr);
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what());
    }
    return true;
}

// Keeps the manager's object through scene changes, as its routines and lists belong to no single
// scene. The debug flag is applied before Init, so it already governs the messages of the first
// requests.
void PromotSystemManagers::Start() {
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    SetDebug();
    Init(true);
}

void PromotSystemManagers::Update() {
    if (!_instance) {
        // Covers a manager that exists before anyone has called Instance(); the static banner
        // methods have nothing to work on until this is set.
        _instance = this;
        RenameInstance();
    }
    const std::string scene = GetCurrentSceneName();
    // The first frame only records the scene. Later a different name starts the check for
    // installed games, which stores the new name itself.
    if (nowLoadScene.empty()) nowLoadScene = scene;
    else if (scene != nowLoadScene) CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

}  // namespace game::PromotSystem
