/*
 * Drives the pending web requests from one curl multi handle, once per frame. AddTransfer and
 * AddLocalRead enlist requests, and OnAsyncLoads advances the transfers, collects what ended and
 * only then completes it. Both lists hold weak pointers, so enlisting never keeps a request alive;
 * its destructor calls Remove instead. Each enlisted request points back here through system_,
 * which must be cleared before this object goes.
 */
#include "platform/net/WebRequestSystem.h"

#include <mutex>
#include <utility>

#include <curl/curl.h>

#include "platform/core/Debug.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

// curl's global set-up is process-wide, so it runs once however many systems are created.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebRequestSystem::WebRequestSystem() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) Debug::LogError("Web requests: cannot create the transfer pool; every request will fail");
}

WebRequestSystem::~WebRequestSystem() {
    for (auto& [easy, weak] : transfers_) {
        // A request may outlive the engine; without this its destructor would call Remove on a
        // destroyed system.
        if (auto request = weak.lock()) request->system_ = nullptr;
        // Easy handles have to leave the pool before curl_multi_cleanup.
        if (multi_) curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(easy));
    }
    transfers_.clear();
    for (auto& weak : localReads_)
        if (auto request = weak.lock()) request->system_ = nullptr;
    localReads_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

WebRequestSystem& WebRequestSystem::Current() { return Engine::Current().AddSystem<WebRequestSystem>(); }

void WebRequestSystem::AddTransfer(const std::shared_ptr<WebRequest>& request) {
    CurlTransfer* transfer = request->transfer_.get();
    std::string refused = !multi_ ? std::string("No transfer pool") : transfer->setupError();
    if (refused.empty()) {
        CURLMcode added = curl_multi_add_handle(Multi(multi_), transfer->handle());
        if (added == CURLM_OK) {
            request->system_ = this;
            transfers_[transfer->handle()] = request;
            return;
        }
        refused = curl_multi_strerror(added);
    }
    // Reported on the next frame like any other failure.
    request->transfer_.reset();
    // ReadLocalFile looks at pendingError_ first, so the empty fileUrl_ of such a request is never
    // parsed.
    request->pendingError_ = refused;
    AddLocalRead(request);
}

void WebRequestSystem::AddLocalRead(const std::shared_ptr<WebRequest>& request) {
    request->system_ = this;
    localReads_.push_back(request);
}

void WebRequestSystem::Remove(WebRequest& request) {
    if (request.transfer_) {
        CURL* easy = request.transfer_->handle();
        // OnAsyncLoads may have taken the handle out already; erase then returns 0 and it is not
        // removed twice.
        if (transfers_.erase(easy) && multi_) curl_multi_remove_handle(Multi(multi_), easy);
    }
    std::erase_if(localReads_, [&](const std::weak_ptr<WebRequest>& w) {
        auto r = w.lock();
        // Called from the request's destructor, its own weak pointer no longer locks, so expired
        // entries have to match too.
        return !r || r.get() == &request;
    });
}

void WebRequestSystem::WaitForActivity(int milliseconds) {
    if (!multi_ || milliseconds <= 0 || !localReads_.empty() || transfers_.empty()) return;
    long due = -1;  // curl's own next deadline (0: a transfer wants to run now)
    curl_multi_timeout(Multi(multi_), &due);
    if (due == 0) return;
    // Asked for 100 ms with curl due in 30, it waits at most 30; a `due` of -1 means no deadline
    // and leaves the 100.
    if (due > 0 && due < milliseconds) milliseconds = static_cast<int>(due);
    int ignored = 0;
    curl_multi_poll(Multi(multi_), nullptr, 0, milliseconds, &ignored);
}

void WebRequestSystem::OnAsyncLoads() {
    std::vector<std::pair<std::shared_ptr<WebRequest>, int>> finished;
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied out first: `msg` is no longer valid once its handle is removed from the pool.
            const int code = msg->data.result;
            curl_multi_remove_handle(Multi(multi_), easy);
            auto it = transfers_.find(easy);
            if (it == transfers_.end()) continue;
            if (auto request = it->second.lock()) finished.emplace_back(std::move(request), code);
            transfers_.erase(it);
        }
    }
    // Taken out as a batch, so a local read queued by a callback below lands in the emptied list
    // and waits for the next frame.
    auto locals = std::move(localReads_);
    localReads_.clear();

    // Completion runs callbacks, which may start or drop other requests: everything above
    // is settled first, and each request is held alive while it completes.
    for (auto& [request, code] : finished) request->FinishTransfer(code);
    for (auto& weak : locals) {
        auto request = weak.lock();
        // Its last owner may have let go of it in a callback earlier in this loop or the one
        // above.
        if (!request) continue;
        request->ReadLocalFile();
    }
}

}  // namespace engine
