#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sdk/DeferredQueue.h"
#include "platform/sdk/DependencyStatus.h"

namespace engine {

// One run of the analytics SDK's dependency check. It completes on a worker thread: the
// continuation given to AnalyticsSdk::CheckDependenciesAsync runs there, so anything it
// touches must be thread-safe (the SDK's own setters are). To reach game state, hand the
// result to the main thread with ContinueOnMainThread instead.
class DependencyCheck {
public:
    using Continuation = std::function<void(DependencyStatus)>;

    // Made by the SDK on the main thread; `earliestFrame` is the frame after the one that
    // started the check, so the result never comes back inside the starting call.
    DependencyCheck(std::weak_ptr<DeferredQueue> mainThread, int earliestFrame);

    // Thread-safe. The status reads UnavailableOther until the check is complete, that is
    // until its worker continuation has returned.
    bool IsCompleted() const;
    DependencyStatus status() const;
    // Blocks until complete or until `timeout`; true when complete. For tools and tests.
    bool Wait(std::chrono::milliseconds timeout) const;

    // Main thread. `fn` runs on the main thread, in the update phase of a frame after the
    // check completed (and after the frame that started it).
    void ContinueOnMainThread(Continuation fn);

    // Worker thread: records the status, runs `onWorker`, then hands the result over.
    void Complete(DependencyStatus status, const Continuation& onWorker);

private:
    void PostLocked(Continuation fn, int earliestFrame);

    std::weak_ptr<DeferredQueue> mainThread_;
    const int earliestFrame_;
    mutable std::mutex mutex_;
    mutable std::condition_variable completedCv_;
    bool completed_ = false;
    std::atomic<DependencyStatus> status_{DependencyStatus::UnavailableOther};
    std::vector<Continuation> pending_;  // main-thread continuations waiting for completion
};

}  // namespace engine
