#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/GetGameInfoRequest.h"
#include "promotion/PromotBannerShowOptions.h"
#include "promotion/PromotResourceInfoLoader.h"
#include "promotion/PromotResourceInfoLoaderArray.h"
#include "promotion/PromotResourceLoadQueue.h"
#include "promotion/PromotResourceReadyInfo.h"
#include "promotion/wire/PromotEventBodyPromotIDs.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResourceType.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"
#include "promotion/wire/PromotResponseBodyAdditionPromotGames.h"
#include "promotion/wire/PromotResponseBodyMessage.h"
#include "promotion/wire/PromotResponseBodyOnPromotGames.h"
#include "promotion/wire/PromotResponseBodyPromotFlag.h"
#include "promotion/wire/PromotResponseBodyUnPromotGames.h"

namespace game::PromotSystem {

// The one promotion manager, kept across scene loads. On its first frame it asks the server
// whether this game may promote others, sends the start-up statistic and fetches the promoted
// games, which it splits into the candidates of each house-advert kind, setting aside games
// already installed on the device (and replacing them with other games of the maker). It
// keeps per kind the games whose files are cached, so a house window shows only what it can
// draw, walks the pages of the other games for the scroll lists, and sends impressions and
// clicks in batches at most once a minute per kind.
class PromotSystemManagers : public engine::Behaviour {
public:
    using PromotTypes = std::vector<PromotResourceType>;
    using LoaderList = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;
    using EventIds = std::vector<PromotEventBodyPromotIDs>;
    using RequestList = std::vector<std::shared_ptr<GetGameInfoRequest>>;

    static engine::Ref<PromotSystemManagers> _instance;
    // The manager's template may still be loaded (once per run).
    static bool firstInit;

    std::string nowLoadScene;
    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool debugFlag = false;
    // Development aid: inside the editor a quarter of the installed tests answer yes.
    bool simulateInstallInEditor = false;
    bool _cullInstalledGames = true;
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10.0f;
    float autoFreshResourceTypeTimeLeft = 0.0f;
    // Kinds of which a download succeeded since the ready lists were last refreshed.
    PromotTypes requireAutoFreshResourceTypes;
    // The live house windows.
    engine::Ref<engine::Behaviour> currentPromotBannerItem;
    engine::Ref<engine::Behaviour> currentPromotInterstital;
    engine::Ref<engine::Behaviour> currentPromotFullScreenInterstital;
    engine::Ref<engine::Behaviour> currentPromotMoregames;
    // The last flag reply; never null.
    std::shared_ptr<PromotResponseBodyPromotFlag> promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    bool hasRetryRequestPromotFlag = false;
    PromotTypes promotListResourceTypes;
    bool hasRetryRequestPromotList = false;
    // The promoted games in server order (own games, then external ones), installed ones set
    // aside. The per-kind lists hold the same records, not copies.
    PromotGameList promotGames;
    std::vector<std::shared_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
    PromotTypes promotBannerResourceTypes{PromotResourceType::Icon};
    PromotGameList promotBannerResourceReadyGames;
    PromotTypes promotInterstitialResourceTypes;
    PromotGameList promotInterstitialGames;
    PromotGameList promotInterstitialResourceReadyGames;
    PromotTypes promotFullScreenInterstitialResourceTypes;
    PromotGameList promotFullScreenInterstitialGames;
    PromotGameList promotFullScreenInterstitialResourceReadyGames;
    PromotTypes promotVideoResourceTypes;
    PromotGameList promotVideoGames;
    PromotGameList promotVideoResourceReadyGames;
    // Promoted games found installed, waiting for a replacement.
    PromotGameList promotGames_Installed;
    PromotGameList promotGames_Addition;
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    PromotGameList unPromotGames;
    PromotTypes unPromotResourceTypes{PromotResourceType::Icon};
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    int maxResourceLoading = 5;
    int maxExpiresResourceUrlCount = 0;
    // The downloads, run on this manager. The settings above are the template's; Init copies
    // them into the queue.
    PromotResourceLoadQueue loadQueue;
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    static bool isBannerWantShowNow;
    // The house banner's options last asked for; the ad hub rewrites them in place.
    static PromotBannerShowOptions preBannerShowOptions;
    float minSendEventOffsetTime = 60.0f;
    float preSendClickEventTime = 0.0f;
    float preSendDisplayEventTime = 0.0f;
    EventIds currentClickEventIds;
    EventIds inSendingClickEventIds;
    EventIds currentDisplayedEventIds;
    EventIds inSendingDisplayedEventIds;
    RequestList cacheGetPromotGameInfosCallbacks;
    RequestList cacheGetUnPromotGameInfosCallbacks;
    static PromotGameList temp_Cache_randomGamesList;

    // Found in the loaded scenes or, once per run, made from the template "PromotSystemManagers".
    static PromotSystemManagers* Instance();
    static std::string GetTargetName() { return "PromotSystemManagers"; }
    static void RenameInstance();

    // The application id sent with every request; the application's identifier unless set.
    const std::string& bundle();
    void set_bundle(std::string value) { _bundle = std::move(value); }
    // The store platform of requests and store links, resolved on first read when unknown.
    PromotPlatformType platform();
    void set_platform(PromotPlatformType value) { _platform = value; }
    static PromotPlatformType DetectPromotPlayformType();
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void set_cullInstalledGames(bool value);
    void SetCullInstallFlag(bool value) { set_cullInstalledGames(value); }

    // Whether the server lets this game promote others (the last flag reply).
    bool enablePromot() const { return promotFlag->enable_promote_other; }
    void set_enablePromot(bool value) { promotFlag->enable_promote_other = value; }
    int promotGamesCount() const;
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    // A guarded request of the server client is under way.
    static bool inActioning();

    void Init() { Init(true); }
    // Abandons every request and download, empties the lists and restarts the start-up
    // conversation: at the flag request when forceClearAll, else at the promoted list with the
    // flag reply kept.
    void Init(bool forceClearAll);
    void SetDebug();
    static void SetDebug(bool flag);
    static std::string GetCurrentSceneName();

    bool IsInstalled(const PromotResponseBodyGameInfo& game);
    // Start-up prune of the cache folder to the template's limits.
    void ClampCacheResourceCount();
    // A download of `type` succeeded: the ready lists of kinds that use it are refreshed
    // within the next refresh period.
    void AddNewResourceLoad(PromotResourceType type);
    void RequestPromotFlagFromServer();
    void RequestPromotFlagSuccess(const std::shared_ptr<PromotResponseBodyPromotFlag>& reply);
    void RequestPromotFlagFail(const std::string& error);
    void SendGameStartEventToServer();
    void RequestPromotListFromServer();
    void RequestPromotListSuccess(const std::shared_ptr<PromotResponseBodyOnPromotGames>& reply);
    void RequestPromotListFail(const std::string& error);
    // The scene changed: games the player installed meanwhile leave every list.
    void CheckAndRemoveInstallGames();
    void CheckAutoFreshResourceReadyGameList();
    // Fills the empty ready lists: of all four kinds when forced, else of the kinds that use
    // a type downloaded since the last refresh.
    void FreshResourceReadyGameList(bool forceFresh);
    // Asks for the next page of the other games (nothing once the end is reached).
    void RequestUnPromotListFromServer();

    // Keeps only the games that have a resource of every kind of `types`, in order.
    static void CullUnMatchResourceTypesGameList(PromotGameList& games, const PromotTypes& types);
    static bool ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game, const PromotTypes& types);
    static void RemoveInstallGameFromList(PromotGameList& games, const std::string& gameId);

    // --- Display: ready lists, pickers, house windows ---------------------------------------

    // Whether the more-games window, or an interstitial-type window, exists and is active.
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    static bool IsInDisplaying(const engine::Ref<engine::Behaviour>& window);

    // Whether a game of the kind can be shown now; false while promotion is off. A kind whose
    // ready list holds games answers at once; an empty one is rebuilt, which starts the
    // downloads of the first preLoadPromotInterstitialResourceCount candidates.
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    // A window's own combination of kinds. `group` is the window's cached group, replaced when
    // it does not match `types`; `types` is sorted ascending in place. False for no types.
    bool IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& group, PromotTypes& types);
    // Whether each of the first gameCount promoted games has every one of `types` downloaded
    // (starting the downloads); true when there are none. Ignores whether promotion is on.
    bool IsPromotResourceReady(int gameCount, const PromotTypes& types);

    // Pickers: a random game of the kind, preferring one other than cullItem (may be null);
    // none when nothing fits. requireReady false falls back to any candidate while nothing
    // is ready.
    using GamePtr = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
    GamePtr GetPromotBannerInfo(const GamePtr& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    GamePtr GetPromotBannerInfo(bool requireReady, const GamePtr& cullItem);
    GamePtr GetPromotInterstitialInfo(const GamePtr& cullItem) { return GetPromotInterstitialInfo(true, cullItem); }
    GamePtr GetPromotInterstitialInfo(bool requireReady, const GamePtr& cullItem);
    GamePtr GetPromotFullScreenInterstitialInfo(const GamePtr& cullItem) {
        return GetPromotFullScreenInterstitialInfo(true, cullItem);
    }
    GamePtr GetPromotFullScreenInterstitialInfo(bool requireReady, const GamePtr& cullItem);
    GamePtr GetPromotVideoInfo(const GamePtr& cullItem) { return GetPromotVideoInfo(true, cullItem); }
    GamePtr GetPromotVideoInfo(bool requireReady, const GamePtr& cullItem);
    GamePtr GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& group, PromotTypes& types,
                                  const GamePtr& cullItem) {
        return GetPromotResourceInfo(group, true, types, cullItem);
    }
    GamePtr GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& group, bool requireReady,
                                  PromotTypes& types, const GamePtr& cullItem);

    // One game of `list`, drawn through engine::Random; a list of one gives that game even
    // when it is cullItem.
    static GamePtr GetRandomGamsInfo(const PromotGameList& list, const GamePtr& cullItem);
    // The group of exactly these kinds, made on first use; `types` (two or more) is sorted
    // ascending in place. None for no types.
    std::shared_ptr<PromotResourceReadyInfo> ChechAndGetPromotGameReadyInfo(PromotTypes& types);
    void CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& group, PromotTypes& types);
    static bool CheckSameResourceTypesArray(const PromotTypes& a, const PromotTypes& b) { return a == b; }
    static bool ContainOneTargetResourceType(const PromotTypes& types, const PromotTypes& wanted);

    // Whether every kind of `types` of the game has a downloaded resource. Every kind is asked
    // for (downloads start for all of them at once when forceLoad).
    bool IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game, const PromotTypes& types);
    // Rebuilds `ready` from `candidates` unless it already holds as many games; only the first
    // `limit` candidates (all, for 0 or less) may start downloads.
    void CheckResourceReady(PromotGameList& ready, const PromotGameList& candidates, int limit,
                            const PromotTypes& types);

    // House interstitials: shown only when one is ready and promotion is on.
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();

    // The house banner, wanted or not, with the options last asked for.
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
    void ClearNullLockBannerItems();

    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& value) { target = value; }
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);

    // This game's store page as the server gives it; false when none was opened.
    bool OpenGameMarketPage();
    // The publisher's account page, or the tabbed more-games window; false when nothing opened.
    bool OpenPromotMoreGames(bool isPublisher);

    // --- Statistics: impressions and clicks of a view's game, sent in batches -------------

    // `game` is the game a view shows, `resourceIds` the ids of its bound resources, `context`
    // the view's object (for the log). A click is recorded and a send tried; an impression is
    // recorded, and a send tried only when checkSendCondition. Nothing is recorded without ids.
    void AddClickEvent(const GamePtr& game, const std::vector<std::string>& resourceIds,
                       const engine::Object* context = nullptr);
    void AddDisplayedEvent(const GamePtr& game, const std::vector<std::string>& resourceIds,
                           const engine::Object* context = nullptr, bool checkSendCondition = false);
    // Sends the kind's recorded items when the gap since its last send has passed and no send
    // of the kind is under way.
    void SendClickEventToServer();
    void SendDisplayedEventToServer();
    void SendClickEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply);
    void SendClickEventFail(const std::string& error);
    void SendDisplayedEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply);
    void SendDisplayedEventFail(const std::string& error);
    void SendGameStartEventSuccess(const std::shared_ptr<PromotResponseBodyMessage>& reply);
    void SendGameStartEventFail(const std::string& error);

    // --- Paging of the other games, replacements and list requests ------------------------

    // The whole promoted list, once it is there with its replacements; the request is
    // answered at once when it already is. `item` is the requester's object: a request without
    // one, or whose object is destroyed, is dropped without a call. `Init` drops every request.
    std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback);
    // One page-sized window of the other games from startIndex (callers pass 0, then the
    // number of games they have received); after the last window, one more call with no list.
    std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::GameObject* item,
                                                             GetGameInfoRequest::Callback callback, int startIndex);
    void RequestUnPromotListSuccess(const std::shared_ptr<PromotResponseBodyUnPromotGames>& reply);
    void RequestUnPromotListFail(const std::string& error);
    void RequestAdditionResourceFromServer(const PromotGameList& games);
    void RequestAdditionResourceSuccess(const std::shared_ptr<PromotResponseBodyAdditionPromotGames>& reply);
    void RequestAdditionResourceFail(const std::string& error);
    // Index in promotGames_Addition of the first game with that id, or -1.
    int GetAdditionGameIndex(const std::string& gameId) const;
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
        return currentCount < targetIndex + targetCount && !HasReachUnPromotListEnd();
    }
    // Delivery passes over the waiting requests.
    void InvokePromotGameInfosCallback();
    bool InvokePromotGameInfosCallback(GetGameInfoRequest& request);
    void InvokeUnPromotGameInfosCallback();
    bool InvokeUnPromotGameInfosCallback(GetGameInfoRequest& request);
    static std::shared_ptr<GetGameInfoRequest> CreateInvokRequestList(engine::GameObject* item, RequestList& list,
                                                                      const std::function<void()>& pass,
                                                                      GetGameInfoRequest::Callback callback,
                                                                      int targetIndex);
    static void InvokRequestList(RequestList& list, const GetGameInfoRequest::InvokRequestMethod& method);

    // A failed page is asked again after this wait (real seconds), doubling up to the cap,
    // while list requests wait; a page reply starts the wait over.
    static constexpr double kFirstPageRetrySeconds = 2.0;
    static constexpr double kMaxPageRetrySeconds = 60.0;

    PromotSystemManagers();

    void Start() override;
    void Update() override;

private:
    using Picker = GamePtr (PromotSystemManagers::*)(bool requireReady, const GamePtr& cullItem);
    bool IsPromotReady(const PromotGameList& ready, Picker picker);
    GamePtr GetPromotInfo(bool requireReady, const GamePtr& cullItem, int limit, const PromotGameList& candidates,
                          PromotGameList& ready, const PromotTypes& types);
    void AddPromotEvents(EventIds& list, const GamePtr& game, const std::vector<std::string>& resourceIds,
                         const engine::Object* context);
    void SendPromotEventsToServer(bool clicks);
    void PageRequestFailed();
    engine::Routine RetryPageAfter(double seconds);

    // Window steps: the house windows are made from their templates, fill themselves with a
    // picked game and (the banner) lay themselves out at the asked edge.
    static void ActivateWindow(const engine::Ref<engine::Behaviour>& window);
    void DisplayInterstitialWindow();
    void DisplayFullScreenInterstitialWindow();
    void DisplayBannerWindow(const PromotBannerShowOptions& options);
    void LoadBannerWindow(const PromotBannerShowOptions& options);
    void OpenMoreGamesWindow();

    void ConfigureLoadQueue();
    // Every list a promoted game stands in while it may still be offered; an installed game
    // leaves them all.
    std::array<PromotGameList*, 8> OfferedGameLists();

    // Each flag request is one start-up attempt; a reply to any but the latest is ignored, so
    // a request that hung and is answered late cannot start a second chain.
    int flagAttempt_ = 0;
    // One send per kind at a time: the in-sending list is exactly the batch on its way.
    bool clickSendInFlight_ = false;
    bool displaySendInFlight_ = false;
    // The back-off of failed page requests, and whether a retry waits.
    double pageRetrySeconds_ = kFirstPageRetrySeconds;
    bool pageRetryPending_ = false;
    // The last page request failed and nothing has asked again since.
    bool pageFailed_ = false;
};

}  // namespace game::PromotSystem
