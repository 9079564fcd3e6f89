/*
 * Keeps a running due time on the steady clock, sleeps until it and returns the time that really
 * passed.
 */
#include "platform/runtime/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double periodSeconds) : period_(periodSeconds > 0.0 ? periodSeconds : 1.0 / 60.0) {}

double FramePacer::Next() {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period_));
    if (!started_) {
        started_ = true;
        last_ = Clock::now();
        due_ = last_ + period;
        return period_;
    }
    if (Clock::now() < due_) std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    due_ += period;
    // With a 10 ms period, waking at 11 leaves the next due time at 20, but waking at 35 moves it
    // to 45.
    if (due_ < now) due_ = now + period;
    return elapsed;
}

}  // namespace engine
