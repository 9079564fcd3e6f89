/*
 * Runs resource downloads as coroutines, at most maxResourceLoading at a time when that is
 * positive. GetResourceLoader finds or creates a loader and passes it to StartLoadResourceDatas,
 * which starts it or parks it in the waiting list. LoadResourceDatas tries the cache file first
 * and the web second, then frees its slot and lets the next one start. Failures wait out a growing
 * delay, and many expired links lead to a request for a new list. A shared generation number tells
 * suspended routines that Clear or the destructor has made them obsolete.
 */
#include "promotion/PromotResourceLoadQueue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/core/Format.h"
#include "platform/io/File.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Time.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/ServerConnector.h"

namespace game::PromotSystem {

using State = PromotResourceInfoLoaderState;

// Static, so it is shared by all queue objects. It is held while finished loaders change lists and
// while the next one is picked.
std::recursive_mutex PromotResourceLoadQueue::loaderListLockObj;

namespace {

bool IsHttps(std::string_view url) {
    constexpr std::string_view head = "https://";
    if (url.size() <= head.size()) return false;
    return std::equal(head.begin(), head.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

PromotResourceLoadQueue::~PromotResourceLoadQueue() {
    // The routines hold weak references to this number, so dropping it first makes any that still
    // wake up leave at once. The wait started for a new list is not in routines_, and this is what
    // ends it.
    generation_.reset();
    if (engine::Behaviour* runner = runner_.get()) {
        for (const auto& [loader, handle] : routines_) {
            if (handle) runner->StopCoroutine(handle);
        }
    }
}

// Answers the loader for a record and also tries to start it, so asking again is how a failed
// resource gets another attempt once its hold-back is over. Without forceLoad an unknown record
// gives null and nothing is created.
PromotResourceLoadQueue::LoaderPtr PromotResourceLoadQueue::GetResourceLoader(
    bool forceLoad, const std::shared_ptr<PromotResponseBodyResourceInfo>& record) {
    if (!record) return nullptr;
    List& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, record->resource_type);
    const int index = Loader::IndexOf(loaders, record.get());
    LoaderPtr loader;
    if (index < 0) {
        if (!forceLoad) return nullptr;
        loader = std::make_shared<Loader>(record);
        loaders.push_back(loader);
    } else {
        loader = loaders[static_cast<size_t>(index)];
        // The same id with another digest means new content, so the loader starts over with the
        // new record. With an equal digest it keeps its state, its bytes and its old record.
        if (!loader->resourceInfo || loader->resourceInfo->md5 != record->md5) loader->ResetInfo(record);
    }
    StartLoadResourceDatas(loader, 0.0f);
    return loader;
}

bool PromotResourceLoadQueue::HeldBack(const Loader& loader) const {
    return loader.state == State::Failed && engine::Time::realtimeSinceStartup() < loader.retryNotBefore;
}

// Doubles the wait with each failure in a row, up to kMaxRetryBackoffSeconds. With
// failReconnectDelay at 5, the third failure gives 5 * 4 = 20 seconds if the limit allows it. The
// base is at least one second, and the count stops at 30 to keep the power of two bounded.
void PromotResourceLoadQueue::NoteFailure(Loader& loader) const {
    loader.failCount = std::min(loader.failCount + 1, 30);
    const double base = std::max(failReconnectDelay, 1);
    const double wait = std::min(base * std::ldexp(1.0, loader.failCount - 1), kMaxRetryBackoffSeconds);
    loader.retryNotBefore = engine::Time::realtimeSinceStartup() + wait;
}

void PromotResourceLoadQueue::StartLoadResourceDatas(const LoaderPtr& loader, float delaySeconds) {
    if (!loader || loader->state == State::Success) return;
    // Both tests are needed: a parked loader also counts as in flight by its state, but it is not
    // in this list and must be able to start.
    if (loader->InRequesting() && Loader::Contains(inRequestingInfoLoaderList, loader.get())) return;
    // A failed resource is not hammered: its restarts wait out a doubling back-off.
    if (HeldBack(*loader)) return;
    // A limit of zero or less means no limit. A parked loader loses its delay and later starts
    // without one.
    if (maxResourceLoading > 0 && inRequestingInfoLoaderList.size() >= static_cast<size_t>(maxResourceLoading)) {
        loader->state = State::DelayInRequesting;
        Loader::AddWithCheck(waitingInfoLoaderList, loader);
        return;
    }
    engine::Behaviour* runner = runner_.get();
    // The loader keeps its state and lists here, so a later call can still start it.
    if (!runner) {
        PromotDebug::LogError("PromotResourceLoadQueue --> no object to run downloads on: " + loader->ToString());
        return;
    }
    Loader::RemoveWithCheck(waitingInfoLoaderList, loader.get());
    Loader::AddWithCheck(inRequestingInfoLoaderList, loader);
    loader->state = delaySeconds > 0.0f ? State::DelayInRequesting : State::InRequesting;
    // The routine gets the number as it is now, and compares it after each wait with the one the
    // queue then holds.
    routines_[loader.get()] = runner->StartCoroutine(LoadResourceDatas(loader, delaySeconds, generation_, *generation_));
}

// True when the queue is gone, because the token has expired, or when Clear has raised the number
// since the routine began. It looks only at its arguments.
bool PromotResourceLoadQueue::Abandoned(const std::weak_ptr<unsigned>& token, unsigned generation) {
    auto current = token.lock();
    return !current || *current != generation;
}

// A declared size can lower the limit of the resource's kind but not raise it. Zero or a negative
// size counts as not declared.
int64_t PromotResourceLoadQueue::DownloadCap(const PromotResponseBodyResourceInfo& info) {
    const int64_t kind = info.resource_type == PromotResourceType::ShortVideo ? kMaxVideoBytes : kMaxPictureBytes;
    const int64_t declared = info.DeclaredBytes();
    return declared > 0 ? std::min(declared, kind) : kind;
}

std::shared_ptr<engine::WebRequest> PromotResourceLoadQueue::Fetch(const std::string& url, int64_t cap) {
    engine::WebRequestOptions options = ServerConnector::settings().webRequestOptions();
    options.fileRoot = PromotCache::CachesDir();
    // Takes the smaller limit, so the connector's own setting still holds for large resources.
    options.maxReplyBytes = std::min(options.maxReplyBytes, cap);
    // Whatever a redirect brings is checked against the record's digest before it counts.
    options.redirects = engine::WebRequestOptions::Redirects::SameHostHttps;
    return engine::WebRequest::Get(url, options);
}

// Why a link is not fetched at all; empty when it may be.
std::string PromotResourceLoadQueue::RefusedLink(const std::string& url) {
    // The reason names the length and not the link, which keeps an oversized link out of the log.
    if (url.size() > engine::Application::kMaxUrlLength)
        return "a link of " + std::to_string(url.size()) + " characters";
    if (!IsHttps(url)) return "not an https link";
    return {};
}

// The loader is taken by shared pointer, so it outlives the waits even if the lists drop it. After
// each wait Abandoned must be asked before any member is used, because the queue may have been
// cleared or destroyed meanwhile.
engine::Routine PromotResourceLoadQueue::LoadResourceDatas(LoaderPtr loader, float delaySeconds,
                                                           std::weak_ptr<unsigned> token, unsigned generation) {
    if (delaySeconds > 0.0f) {
        loader->state = State::DelayInRequesting;
        // Real time: a paused game must not hold a download slot for ever.
        co_await engine::WaitForSecondsRealtime(delaySeconds);
        if (Abandoned(token, generation)) co_return;
    }
    loader->state = State::InRequesting;
    // Holds the record for the whole run, since ResetInfo may give the loader another one during a
    // wait.
    const auto info = loader->resourceInfo;
    const std::string name = loader->GetCacheFileName();
    std::shared_ptr<engine::WebRequest> request;
    bool downloaded = false;
    if (!info || !PromotCache::IsValidFileName(name)) {
        // Without a wait the routine could end inside StartCoroutine, and its handle would then be
        // stored after the erase below.
        co_await engine::NextFrame();
        if (Abandoned(token, generation)) co_return;
        loader->SetData(nullptr);
    } else {
        const int64_t cap = DownloadCap(*info);
        bool accepted = false;
        const std::string cached = PromotCache::CheckCachesDirFileExitPath(name);
        if (!cached.empty()) {
            // The cached file takes the same path through SetData as a download, so its digest is
            // checked on each load.
            request = Fetch(PromotCache::FileUrl(cached), cap);
            co_await engine::WaitFor(request);
            if (Abandoned(token, generation)) co_return;
            loader->SetData(request->error().empty() ? &request->data() : nullptr);
            accepted = loader->state == State::Success;
            if (!accepted) {
                // A planted or truncated file must not block its resource: fetch it anew.
                PromotDebug::LogError("PromotCache --> cached file does not match, fetching again:" + name);
                engine::File::Delete(cached);
                // Takes back the Failed state that SetData has just set, as the attempt goes on
                // and must not be counted as a failure.
                loader->state = State::InRequesting;
            }
        }
        if (!accepted) {
            if (const std::string refused = RefusedLink(info->url); !refused.empty()) {
                PromotDebug::LogError("PromotCache --> download refused, " + refused + ": " + loader->ToString());
                // Drops the cache request, so its error is not mistaken for an expired link at the
                // end.
                request.reset();
                co_await engine::NextFrame();
                if (Abandoned(token, generation)) co_return;
                loader->SetFailed(refused);
            } else {
                request = Fetch(info->url, cap);
                co_await engine::WaitFor(request);
                if (Abandoned(token, generation)) co_return;
                if (request->error().empty()) loader->SetData(&request->data());
                else loader->SetFailed(request->error());
                downloaded = loader->state == State::Success;
            }
        }
    }
    routines_.erase(loader.get());
    if (loader->state == State::Success) {
        loader->failCount = 0;
        // Only a real download shows that the server's links work again. A cache hit leaves the
        // count as it is.
        if (downloaded) expiredReinits_ = 0;
        if (onResourceLoaded && info) onResourceLoaded(info->resource_type);
    }
    // The slot must be free before the next start, or the limit would still count this loader.
    EndLoadResourceDatas(loader);
    if (CheckExpireResourceUrl(request.get())) AddExpireResourceUrl(loader);
    else StartLoadNextResourceDatas(false);
}

// Settles a finished loader and ignores one in any other state. A failed one goes to the front of
// the waiting list, unless it is already there, and gets its next retry time.
void PromotResourceLoadQueue::EndLoadResourceDatas(const LoaderPtr& loader) {
    if (!loader || (loader->state != State::Success && loader->state != State::Failed)) return;
    std::lock_guard lock(loaderListLockObj);
    if (loader->state == State::Failed) {
        NoteFailure(*loader);
        if (!Loader::Contains(waitingInfoLoaderList, loader.get())) {
            waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
        }
    }
    Loader::RemoveWithCheck(inRequestingInfoLoaderList, loader.get());
}

void PromotResourceLoadQueue::StartLoadNextResourceDatas(bool reloadFail) {
    std::lock_guard lock(loaderListLockObj);
    if (waitingInfoLoaderList.empty()) return;
    if (maxResourceLoading > 0 && inRequestingInfoLoaderList.size() >= static_cast<size_t>(maxResourceLoading)) return;
    // A copy, because starting the loader removes it from the list and would leave a reference
    // dangling.
    LoaderPtr head = waitingInfoLoaderList.front();
    // Here a failed head may be started as well, but StartLoadResourceDatas still turns it away
    // until its hold-back is over.
    if (reloadFail) {
        StartLoadResourceDatas(head, 0.0f);
        return;
    }
    // Moves a failed head behind the others when the second can run: [A failed, B waiting] becomes
    // [B, A] and B starts.
    if (head->state == State::Failed && waitingInfoLoaderList.size() >= 2 &&
        waitingInfoLoaderList[1]->state != State::Failed) {
        waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
        waitingInfoLoaderList.push_back(head);
        head = waitingInfoLoaderList.front();
    }
    if (head->state != State::Failed) StartLoadResourceDatas(head, 0.0f);
}

// Needs both the code in the error and the key word in the reply text, so another error with the
// same code is not taken for an expired link. A request that was not made or had no error does not
// count.
bool PromotResourceLoadQueue::CheckExpireResourceUrl(const engine::WebRequest* request) const {
    if (!request || request->error().empty()) return false;
    return request->error().find(expireErrorCode) != std::string::npos &&
           request->text().find(expireErrorKeyWord) != std::string::npos;
}

void PromotResourceLoadQueue::AddExpireResourceUrl(const LoaderPtr& loader) {
    if (!loader) return;
    expiresUrlInfoLoaderList.push_back(loader);
    // The list is not emptied here but in Clear, so once the threshold is reached each further
    // expired link gets this far. The pending flag keeps them from starting a second wait.
    if (expiresUrlInfoLoaderList.size() < static_cast<size_t>(std::max(maxExpiresResourceUrlCount, 0)) ||
        !onTooManyExpiredUrls || reinitPending_)
        return;
    // A server whose links keep expiring is asked for fresh ones on a doubling wait, and no
    // more once that failed kMaxExpiredReinits times in a row.
    if (expiredReinits_ >= kMaxExpiredReinits) {
        // The flag limits this line to one, however many links expire afterwards.
        if (!gaveUpReinits_)
            PromotDebug::LogError("PromotCache --> links keep expiring; no new list is asked for until the next start");
        gaveUpReinits_ = true;
        return;
    }
    engine::Behaviour* runner = runner_.get();
    if (!runner) return;
    // Computed before the count goes up, so successive waits are one, two and four times
    // kFirstReinitWaitSeconds, up to the limit.
    const double wait = std::min(kFirstReinitWaitSeconds * std::ldexp(1.0, expiredReinits_), kMaxRetryBackoffSeconds);
    ++expiredReinits_;
    reinitPending_ = true;
    PromotDebug::PrintMessage("PromotCache --> links expired; a new list in " + engine::ToText(wait) + " s");
    runner->StartCoroutine(ReinitAfter(wait, generation_, *generation_));
}

engine::Routine PromotResourceLoadQueue::ReinitAfter(double seconds, std::weak_ptr<unsigned> token,
                                                     unsigned generation) {
    co_await engine::WaitForSecondsRealtime(static_cast<float>(seconds));
    if (Abandoned(token, generation)) co_return;
    // Cleared before the callback, so links that expire as a result of it can start a new wait.
    // Nothing is touched after the callback, which may itself clear the queue.
    reinitPending_ = false;
    if (onTooManyExpiredUrls) onTooManyExpiredUrls();
}

// Drops the running and waiting work, and with `all` the finished loaders too. The count of
// requests for new lists is kept, so clearing does not get round its limit.
void PromotResourceLoadQueue::Clear(bool all) {
    // Running routines are not stopped here. They see the new number when they next wake and leave
    // without touching the lists.
    ++*generation_;
    routines_.clear();
    reinitPending_ = false;  // a waiting re-initialisation belongs to the old generation
    for (const List* list : {&inRequestingInfoLoaderList, &waitingInfoLoaderList}) {
        for (const auto& loader : *list) {
            // The abandoned routines will not settle these loaders, and views may still hold them,
            // so without this they would look in flight for ever.
            if (loader && loader->InRequesting()) loader->state = State::None;
        }
    }
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (all) {
        items.clear();
        return;
    }
    for (auto& entry : items) {
        // Finished loaders keep their verified bytes. The others go together with their failure
        // counts, so the next forced request begins with a new loader and no hold-back.
        std::erase_if(entry.loaders, [](const LoaderPtr& l) { return !l || l->state != State::Success; });
    }
}

}  // namespace game::PromotSystem
