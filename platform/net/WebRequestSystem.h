#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/EngineSystem.h"

namespace engine {

class WebRequest;

// The engine's web transfers: one libcurl multi handle, advanced once per frame at the
// asynchronous-load phase, where finished requests complete (and the routines awaiting them
// resume on the next frame). When the engine goes, its transfers are dropped unfinished.
class WebRequestSystem final : public EngineSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    static WebRequestSystem& Current();

    void OnAsyncLoads() override;

    // Requests not yet finished.
    size_t activeCount() const { return transfers_.size() + localReads_.size(); }
    // Blocks up to `milliseconds` until a transfer has news; returns at once when none is
    // in flight or one is due now. For hosts and tests that run frames back to back and
    // would otherwise spin; the game's own frames never call it.
    void WaitForActivity(int milliseconds);

private:
    friend class WebRequest;
    void AddTransfer(const std::shared_ptr<WebRequest>& request);
    void AddLocalRead(const std::shared_ptr<WebRequest>& request);
    void Remove(WebRequest& request);

    void* multi_ = nullptr;
    std::unordered_map<void*, std::weak_ptr<WebRequest>> transfers_;  // by curl easy handle
    std::vector<std::weak_ptr<WebRequest>> localReads_;
};

}  // namespace engine
