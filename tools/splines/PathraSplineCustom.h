#pragma once

#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {
class GameObject;
class PathraSpline;
class Transform;
}  // namespace engine

namespace game {

// Finds the control point of a spline nearest to a probe position (the first of equally near
// points wins).
class PathraSplineCustom : public engine::Behaviour {
public:
    engine::Vector3 paintedPosition{-10000000.0f, 0.0f, 0.0f};
    engine::Ref<engine::PathraSpline> targetPathraSpline;
    engine::Ref<engine::GameObject> nearstPoint;
    float minDistance = 0.0f;
    engine::Vector3 distanceVector3;
    engine::Ref<engine::Transform> temptransform;

    void Reset();
    // Without a bound spline: the null-reference error.
    void CheckNearestPoint();
};

}  // namespace game
