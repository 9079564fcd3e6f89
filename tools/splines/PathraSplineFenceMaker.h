#pragma once

#include "tools/splines/PathraSplineMeshMaker.h"

namespace game {

// A vertical strip (fence, wall) standing on the spline's control points, closed back to the
// first point on a closed spline.
class PathraSplineFenceMaker : public PathraSplineMeshMaker {
public:
    enum class OffsetDirectionType { LocalDirection = 0, WorldDirection = 1 };

    float fenceHeight = 1.0f;
    OffsetDirectionType OffsetType = OffsetDirectionType::LocalDirection;

    // The world vector from a column's bottom to its top.
    engine::Vector3 HeighOffset() const;

    void UpdateMesh() override;
};

}  // namespace game
