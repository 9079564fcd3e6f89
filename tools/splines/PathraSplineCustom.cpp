/*
 * Scans all control points of the bound spline for the one nearest to paintedPosition and leaves
 * the result in the public fields.
 */
#include "tools/splines/PathraSplineCustom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/PathraSpline.h"

namespace game {

void PathraSplineCustom::Reset() { targetPathraSpline = GetComponent<engine::PathraSpline>(); }

void PathraSplineCustom::CheckNearestPoint() {
    engine::PathraSpline& spline = *targetPathraSpline;
    nearstPoint = nullptr;
    temptransform = nullptr;
    // Starting from the largest float lets any ordinary distance win. A spline without points
    // leaves this value and both references null.
    minDistance = std::numeric_limits<float>::max();
    spline.Refresh();
    for (int i = 0; i < spline.pointCount(); ++i) {
        distanceVector3 = spline.GetPointPosition(i) - paintedPosition;
        float d = distanceVector3.magnitude();
        if (d < minDistance) {
            minDistance = d;
            temptransform = spline.GetPoint(i);
            nearstPoint = temptransform->gameObject();
        }
    }
}

}  // namespace game
