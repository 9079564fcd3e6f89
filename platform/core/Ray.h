#pragma once

#include "platform/core/Vector3.h"

namespace engine {

// A half-line from `origin` along `direction`, which is kept at unit length (a zero
// direction stays zero). Cameras make them from screen points; physics casts along them.
struct Ray {
    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
