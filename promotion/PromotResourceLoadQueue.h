#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/PromotResourceInfoLoader.h"
#include "promotion/PromotResourceInfoLoaderArray.h"

namespace engine {
class WebRequest;
}

namespace game::PromotSystem {

// The promotion manager's downloads: one loader per resource, at most maxResourceLoading
// downloads at once, the rest queued; failed loaders wait at the end of the queue until a
// view or a lookup asks again. The routines run on the runner (the manager) and end with it.
//
// The manager wires two hooks: every verified download tells onResourceLoaded its type, and
// onTooManyExpiredUrls runs when maxExpiresResourceUrlCount links have expired (the manager
// re-initialises, which calls Clear).
class PromotResourceLoadQueue {
public:
    using Loader = PromotResourceInfoLoader;
    using LoaderPtr = std::shared_ptr<PromotResourceInfoLoader>;
    using List = PromotResourceInfoLoader::List;

    // The longest a failed loader's restart is held back, in real seconds.
    static constexpr double kMaxRetryBackoffSeconds = 300.0;
    // Re-initialisations for expired links wait 10 s, doubling up to the cap above; after
    // this many in a row without a verified download in between there are no more this run.
    static constexpr double kFirstReinitWaitSeconds = 10.0;
    static constexpr int kMaxExpiredReinits = 5;
    // A download is cut at the record's declared length, and never goes past these.
    static constexpr int64_t kMaxPictureBytes = 8ll * 1024 * 1024;
    static constexpr int64_t kMaxVideoBytes = 32ll * 1024 * 1024;

    int maxResourceLoading = 5;  // 0 or less: no limit
    int failReconnectDelay = 10;
    List inRequestingInfoLoaderList;
    List waitingInfoLoaderList;
    std::vector<PromotResourceInfoLoaderArray> items;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    List expiresUrlInfoLoaderList;
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    static std::recursive_mutex loaderListLockObj;

    std::function<void(PromotResourceType)> onResourceLoaded;
    std::function<void()> onTooManyExpiredUrls;

    PromotResourceLoadQueue() = default;
    ~PromotResourceLoadQueue();
    PromotResourceLoadQueue(const PromotResourceLoadQueue&) = delete;
    PromotResourceLoadQueue& operator=(const PromotResourceLoadQueue&) = delete;

    void set_runner(engine::Behaviour* runner) { runner_.Reset(runner); }

    // The loader of the record, started (or restarted) when it is not loaded; none when the
    // record is unknown and `forceLoad` is false.
    LoaderPtr GetResourceLoader(bool forceLoad, const std::shared_ptr<PromotResponseBodyResourceInfo>& record);
    void StartLoadResourceDatas(const LoaderPtr& loader) { StartLoadResourceDatas(loader, 0.0f); }
    void StartLoadResourceDatas(const LoaderPtr& loader, float delaySeconds);
    void StartReLoadFailResourceDatas(const LoaderPtr& loader) {
        StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
    }
    void StartLoadNextResourceDatas(bool reloadFail = false);
    void EndLoadResourceDatas(const LoaderPtr& loader);
    bool CheckExpireResourceUrl(const engine::WebRequest* request) const;
    void AddExpireResourceUrl(const LoaderPtr& loader);

    // What the manager's Init empties: the three lists, and `items` entirely (`all`) or of
    // every loader that has not succeeded. Downloads under way are abandoned.
    void Clear(bool all);

private:
    engine::Routine LoadResourceDatas(LoaderPtr loader, float delaySeconds, std::weak_ptr<unsigned> token,
                                      unsigned generation);
    static bool Abandoned(const std::weak_ptr<unsigned>& token, unsigned generation);
    std::shared_ptr<engine::WebRequest> Fetch(const std::string& url, int64_t cap);
    static int64_t DownloadCap(const PromotResponseBodyResourceInfo& info);
    static std::string RefusedLink(const std::string& url);
    engine::Routine ReinitAfter(double seconds, std::weak_ptr<unsigned> token, unsigned generation);
    void NoteFailure(Loader& loader) const;
    bool HeldBack(const Loader& loader) const;

    engine::Ref<engine::Behaviour> runner_;
    std::unordered_map<const Loader*, engine::RoutineHandle> routines_;
    // Bumped by Clear; a routine of an older generation (or of a destroyed queue) ends quietly.
    std::shared_ptr<unsigned> generation_ = std::make_shared<unsigned>(0);
    // Expired-link re-initialisations in a row; one is waiting; the run has stopped asking.
    int expiredReinits_ = 0;
    bool reinitPending_ = false;
    bool gaveUpReinits_ = false;
};

}  // namespace game::PromotSystem
