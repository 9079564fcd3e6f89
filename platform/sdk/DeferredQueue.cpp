/*
 * Collects callbacks under a mutex and releases each once both its frame and its time have come.
 * RunDue splits the entries into due and waiting in one pass, so both keep posting order, then
 * runs the due ones unlocked. That lets a running action call Post, size or Clear without
 * deadlocking.
 */
#include "platform/sdk/DeferredQueue.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

void DeferredQueue::Post(int earliestFrame, double dueRealtime, std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    entries_.push_back({earliestFrame, dueRealtime, std::move(action)});
}

size_t DeferredQueue::RunDue(int frame, double realtime) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        std::vector<Entry> waiting;
        for (auto& e : entries_) {
            // An entry for frame 10 and time 2.5 still waits at frame 12 if the time is 2.0.
            if (frame >= e.earliestFrame && realtime >= e.dueRealtime)
                due.push_back(std::move(e.action));
            else
                waiting.push_back(std::move(e));
        }
        entries_ = std::move(waiting);
    }
    // Run outside the lock: an action may post follow-ups (a closed ad fetching the next one).
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A deferred SDK callback failed: ") + e.what());
        }
    }
    // Actions that threw are counted too.
    return due.size();
}

size_t DeferredQueue::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void DeferredQueue::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
