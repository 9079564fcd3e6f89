#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class PathraSpline;
}

namespace game {

// Thins out nearly straight, closely spaced control points, or adds points to long spans, on
// every spline at and below its object (scene editor commands).
class PathraSplineSegmentManager : public engine::Behaviour {
public:
    // Degrees: a point whose turn is at most this counts as straight.
    float maxAngleOffset = 1.0f;
    float minDistance = 10.0f;
    // Must be above 0 for IncreaseSegmentCount.
    float maxDistance = 0.0f;
    std::vector<engine::Ref<engine::PathraSpline>> results;

    void Reset();
    void DecreaseSegmentCount();
    void IncreaseSegmentCount();
    // The first and last points are never deleted.
    void CullSegment(engine::PathraSpline& spline);
    // Ends on every span: a curved span, whose inserted points may lie off its chord, stops
    // growing after a bounded number of insertions.
    void AddSegment(engine::PathraSpline& spline);

private:
    bool MaxDistanceUsable() const;
};

}  // namespace game
