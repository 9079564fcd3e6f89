#pragma once

#include "platform/core/Vector3.h"

namespace engine {

class Collider;

// Where a wheel touches the ground, and how it is doing there.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;         // suspension force, newtons
    float forwardSlip = 0.0f;   // m/s, positive when the tyre spins faster than the ground passes
    float sidewaysSlip = 0.0f;  // m/s, the tyre's sideways sliding speed
    Collider* collider = nullptr;
};

}  // namespace engine
