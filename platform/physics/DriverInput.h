#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// What the driver asks of a car this step, as plain data, so that a person, a script and a
// test all drive it the same way. The game wiring fills it from the car input axes:
// "Vertical" is the throttle (negative brakes, then reverses), "Horizontal" the steering
// (negative left), "Jump" the handbrake.
struct DriverInput {
    float throttle = 0.0f;   // -1 .. 1
    float steer = 0.0f;      // -1 .. 1
    float handbrake = 0.0f;  // 0 .. 1

    // In range, with anything not finite read as released.
    DriverInput Clamped() const {
        auto clamp = [](float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f; };
        return {clamp(throttle, -1, 1), clamp(steer, -1, 1), clamp(handbrake, 0, 1)};
    }
};

}  // namespace engine
