#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/spline/SplineInterpolation.h"

namespace engine {

class GameObject;
class Transform;
class TypeRegistry;

// A curve through control points that are its object's children, in sibling order. The point
// list is read from the children by Refresh (and kept up to date by this class's own edits),
// so points moved, added or removed in the scene count after the next Refresh.
// Segment k runs from point k to point k + 1; a closed spline has a last segment back to point 0.
class PathraSpline : public Component {
public:
    bool closed = false;
    SplineInterpolation interpolationType = SplineInterpolation::CentripetalCatmullRom;

    // Every spline on an active object at and below `root`, in hierarchy order.
    static std::vector<PathraSpline*> FindSplines(const GameObject* root);

    void Refresh();
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Nothing for an index out of range.
    Transform* GetPoint(int index) const;
    Vector3 GetPointPosition(int index) const;
    void SetPointPosition(int index, const Vector3& world);

    int segmentCount() const;
    // The start of the first segment and the end of the last (point 0 for both when closed);
    // nothing while the spline has fewer than 2 points.
    Transform* firstVisiblePoint() const;
    Transform* lastVisiblePoint() const;

    // The curve on segment `segment` at t in [0, 1].
    Vector3 Evaluate(int segment, float t) const;
    // The point halfway along the segment's length, on the curve: the chord midpoint on a
    // straight run. Halfway between the end points when the segment's curve is not usable.
    Vector3 SegmentMidpoint(int segment) const;

    // Removes the point at once (its object leaves the spline before it is destroyed).
    void DeletePoint(int index);
    // A new point right after `index`, at the middle of the segment that starts there; at the
    // point itself when no segment starts there. Nothing for an index out of range.
    Transform* InsertPointAfter(int index);
    // A new point before the first one, on top of it (at the spline's origin when empty).
    Transform* InsertPointAtFront();
    void AppendPoints(const std::vector<Vector3>& worldPositions);

private:
    friend void RegisterSplineTypes(TypeRegistry&);
    Transform* NewPoint(int siblingIndex, const Vector3& world);
    int Wrap(int index) const;

    std::vector<Ref<Transform>> points_;
};

}  // namespace engine
