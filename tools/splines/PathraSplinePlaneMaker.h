#pragma once

#include "tools/splines/PathraSplineMeshMaker.h"

namespace game {

// A flat polygon through the spline's control points, fanned from the first one; the closed
// flag plays no part (the polygon always closes).
class PathraSplinePlaneMaker : public PathraSplineMeshMaker {
public:
    void UpdateMesh() override;
};

}  // namespace game
