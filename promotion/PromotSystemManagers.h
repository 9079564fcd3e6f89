#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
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
#include "promotion/wire/PromotResponseBodyOnPromotGames.h"
#include "promotion/wire/PromotResponseBodyPromotFlag.h"

namespace game::PromotSystem {

// The one promotion manager, kept across scene loads. On its first frame it asks the server
// whether this game may promote others, sends the start-up statistic and fetches the promoted
// games, which it splits into the candidates of each house-advert kind, setting aside games
// already installed on the device. No house window shows before its pictures are cached, so
// every readiness test answers "nothing ready" and the ad hub falls back to its own adverts;
// without a promoted list the more-games requests go to the publisher's page.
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
    // A download of `type` succeeded. Nothing reads it until the ready lists are built.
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
    void FreshResourceReadyGameList(bool forceFresh);
    void RequestUnPromotListFromServer();

    // Keeps only the games that have a resource of every kind of `types`, in order.
    static void CullUnMatchResourceTypesGameList(PromotGameList& games, const PromotTypes& types);
    static bool ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game, const PromotTypes& types);
    static void RemoveInstallGameFromList(PromotGameList& games, const std::string& gameId);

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

    PromotSystemManagers();

    void Start() override;
    void Update() override;

private:
    void ConfigureLoadQueue();
    // Every list a promoted game stands in while it may still be offered; an installed game
    // leaves them all.
    std::array<PromotGameList*, 8> OfferedGameLists();

    // Each flag request is one start-up attempt; a reply to any but the latest is ignored, so
    // a request that hung and is answered late cannot start a second chain.
    int flagAttempt_ = 0;
};

}  // namespace game::PromotSystem
