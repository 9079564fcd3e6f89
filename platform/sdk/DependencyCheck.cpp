/*
 * Carries one result from a worker thread to blocked callers and to the main thread. Complete runs
 * the worker continuation first, then marks the check complete and posts the pending continuations
 * under the mutex. ContinueOnMainThread takes the same mutex, so its function is either in
 * pending_ by then or posted directly, and is not lost between the two.
 */
#include "platform/sdk/DependencyCheck.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {

DependencyCheck::DependencyCheck(std::weak_ptr<DeferredQueue> mainThread, int earliestFrame)
    : mainThread_(std::move(mainThread)), earliestFrame_(earliestFrame) {}

bool DependencyCheck::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

DependencyStatus DependencyCheck::status() const {
    std::lock_guard lock(mutex_);
    return completed_ ? status_.load() : DependencyStatus::UnavailableOther;
}

bool DependencyCheck::Wait(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return completedCv_.wait_for(lock, timeout, [this] { return completed_; });
}

void DependencyCheck::PostLocked(Continuation fn, int earliestFrame) {
    auto queue = mainThread_.lock();
    if (!queue) return;  // the SDK is gone; nobody is left to run it
    // The status is captured by value, so the posted action does not need this object to be alive.
    DependencyStatus status = status_.load();
    queue->Post(earliestFrame, 0.0, [fn = std::move(fn), status] { fn(status); });
}

void DependencyCheck::ContinueOnMainThread(Continuation fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    if (!completed_) {
        pending_.push_back(std::move(fn));
        return;
    }
    // For a check with earliestFrame_ 11, a function handed over in frame 15 waits for frame 16,
    // so it does not run in the frame of this call.
    PostLocked(std::move(fn), std::max(earliestFrame_, Engine::Current().time().frameCount + 1));
}

void DependencyCheck::Complete(DependencyStatus status, const Continuation& onWorker) {
    // Stored before onWorker runs, though status() keeps answering UnavailableOther until
    // completed_ is set.
    status_.store(status);
    if (onWorker) {
        try {
            onWorker(status);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("The analytics dependency-check continuation failed: ") + e.what());
        }
    }
    {
        std::lock_guard lock(mutex_);
        completed_ = true;
        for (auto& fn : pending_) PostLocked(std::move(fn), earliestFrame_);
        pending_.clear();
    }
    completedCv_.notify_all();
}

}  // namespace engine
