#pragma once

#include "platform/core/Vector3.h"

namespace engine {

// The curve between p1 and p2 of four consecutive points, t in [0, 1] (p1 at 0, p2 at 1).
// Coincident neighbours (a zero knot interval) are stepped over as if the curve had a corner
// there, so every input gives finite points.
class CentripetalCatmullRom {
public:
    static Vector3 Evaluate(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
};

}  // namespace engine
