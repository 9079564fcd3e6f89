#pragma once

namespace game {

// Waiting times between load retries against an ad network that keeps failing: 1 s, then
// doubling up to a minute, back to 1 s after a load succeeds. A network without fill is then
// asked about once a minute instead of every frame.
class RefetchBackoff {
public:
    static constexpr double kFirstDelay = 1.0;
    static constexpr double kMaxDelay = 60.0;

    // The wait before the next retry; each call doubles the one after it.
    double NextDelay() {
        const double delay = next_;
        next_ = next_ * 2.0 > kMaxDelay ? kMaxDelay : next_ * 2.0;
        return delay;
    }
    void Reset() { next_ = kFirstDelay; }

private:
    double next_ = kFirstDelay;
};

}  // namespace game
