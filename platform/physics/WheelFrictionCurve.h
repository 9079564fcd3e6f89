#pragma once

namespace engine {

// Grip of a tyre against slip: rising from zero to the extremum, falling to the asymptote,
// flat beyond it; `stiffness` scales the whole curve. Slips are in metres per second of the
// tyre's sliding speed along the curve's direction.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The friction coefficient at `slip` (its sign is ignored).
    float Evaluate(float slip) const;
};

}  // namespace engine
