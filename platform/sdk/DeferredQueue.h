#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions waiting for a frame and a moment of real time. Posting is thread-safe, so a worker
// can hand work to the main thread; the actions run on whichever thread calls RunDue (the
// main thread, once per frame), never inside Post.
class DeferredQueue {
public:
    // `action` runs on the first RunDue whose frame is at least `earliestFrame` and whose
    // real time is at least `dueRealtime`.
    void Post(int earliestFrame, double dueRealtime, std::function<void()> action);

    // Runs the due actions in the order they were posted and returns how many ran. Actions
    // posted while these run wait for a later call; one that throws is logged and the rest
    // still run.
    size_t RunDue(int frame, double realtime);

    size_t size() const;
    void Clear();

private:
    struct Entry {
        int earliestFrame;
        double dueRealtime;
        std::function<void()> action;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;  // in posting order
};

}  // namespace engine
