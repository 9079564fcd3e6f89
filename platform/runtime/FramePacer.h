#pragma once

#include <chrono>

namespace engine {

// Paces a frame loop to the wall clock, so game time runs as on a device: Next() waits until
// the next frame is due and gives the wall time since the previous frame began. A frame that
// took longer than the period is not made up for with a burst of short ones; the next one
// simply starts at once and the time it took is handed on.
class FramePacer {
public:
    explicit FramePacer(double periodSeconds = 1.0 / 60.0);

    // Seconds since the previous call; the period on the first.
    double Next();
    double period() const { return period_; }

private:
    using Clock = std::chrono::steady_clock;
    double period_;
    bool started_ = false;
    Clock::time_point last_, due_;
};

}  // namespace engine
