/*
 * Maps a slip to a friction coefficient in three pieces, then scales it by the stiffness and keeps
 * it finite and not negative.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (s <= extremumSlip) {
        value = extremumSlip > 0.0f ? extremumValue * (s / extremumSlip) : extremumValue;
    } else if (s < asymptoteSlip) {
        // The divisor is positive in this branch. By default, slip 0.6 gives t 0.5 and a value of
        // 0.75.
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Smooth fall from the extremum to the asymptote.
        float k = t * t * (3.0f - 2.0f * t);
        value = extremumValue + (asymptoteValue - extremumValue) * k;
    } else {
        value = asymptoteValue;
    }
    float result = std::max(0.0f, value * stiffness);
    return std::isfinite(result) ? result : 0.0f;
}

}  // namespace engine
