#pragma once

#include <array>

#include "platform/core/Bounds.h"
#include "platform/core/Vector3.h"

namespace engine {

class Camera;

// The six planes of a camera's view volume in world space, for visibility tests.
class Frustum {
public:
    explicit Frustum(const Camera& camera);

    // True when some part of the box may be inside (boxes near a corner can pass).
    bool Intersects(const Bounds& box) const;

private:
    struct Plane {
        Vector3 normal;  // points into the volume
        float distance = 0.0f;
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace engine
