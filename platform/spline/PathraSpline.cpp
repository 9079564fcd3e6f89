/*
 * Caches the child transforms as control points, and evaluates, measures and edits the curve
 * through them. Evaluate gathers the four points around a segment, and SegmentMidpoint samples it
 * to find the middle by length. The insert methods choose a position and leave creation to
 * NewPoint, which ends with a Refresh, while DeletePoint edits the list directly. Either way,
 * indices behind the edited place shift.
 */
#include "platform/spline/PathraSpline.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/CentripetalCatmullRom.h"

namespace engine {
namespace {

// Steps of the polyline that measures a segment's length; on a straight run every step lies on
// the line, so the measured middle is exact there whatever the count.
constexpr int kLengthSteps = 32;

}  // namespace

std::vector<PathraSpline*> PathraSpline::FindSplines(const GameObject* root) {
    if (!root) return {};
    return root->GetComponentsInChildren<PathraSpline>(false);
}

void PathraSpline::Refresh() {
    points_.clear();
    for (Transform* child : transform()->children()) points_.emplace_back(child);
}

Transform* PathraSpline::GetPoint(int index) const {
    if (index < 0 || index >= pointCount()) return nullptr;
    return points_[index].get();
}

// An index out of range throws std::out_of_range here, while GetPoint returns null.
Vector3 PathraSpline::GetPointPosition(int index) const { return points_.at(index)->position(); }

void PathraSpline::SetPointPosition(int index, const Vector3& world) { points_.at(index)->set_position(world); }

int PathraSpline::segmentCount() const {
    int n = pointCount();
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

Transform* PathraSpline::firstVisiblePoint() const { return pointCount() < 2 ? nullptr : GetPoint(0); }

Transform* PathraSpline::lastVisiblePoint() const {
    if (pointCount() < 2) return nullptr;
    return closed ? GetPoint(0) : GetPoint(pointCount() - 1);
}

int PathraSpline::Wrap(int index) const {
    int n = pointCount();
    // The second modulo handles negative indices: with 4 points, -1 becomes (-1 + 4) % 4 = 3, and
    // 4 becomes 0. At least one point is required, since n is the divisor.
    return ((index % n) + n) % n;
}

Vector3 PathraSpline::Evaluate(int segment, float t) const {
    int n = pointCount();
    Vector3 p1 = GetPointPosition(Wrap(segment));
    Vector3 p2 = GetPointPosition(Wrap(segment + 1));
    if (interpolationType == SplineInterpolation::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    // Open ends have no outer neighbour: mirror the inner one so the end tangent follows the chord.
    Vector3 p0 = (closed || segment > 0) ? GetPointPosition(Wrap(segment - 1)) : p1 * 2.0f - p2;
    // On an open spline of 4 points, segment 2 has no point 4 to use, so p3 is mirrored from
    // points 2 and 3.
    Vector3 p3 = (closed || segment + 2 < n) ? GetPointPosition(Wrap(segment + 2)) : p2 * 2.0f - p1;
    return CentripetalCatmullRom::Evaluate(p0, p1, p2, p3, t);
}

Vector3 PathraSpline::SegmentMidpoint(int segment) const {
    Vector3 samples[kLengthSteps + 1];
    float lengths[kLengthSteps + 1] = {0.0f};
    for (int s = 0; s <= kLengthSteps; ++s) {
        samples[s] = Evaluate(segment, static_cast<float>(s) / kLengthSteps);
        if (s > 0) lengths[s] = lengths[s - 1] + Vector3::Distance(samples[s - 1], samples[s]);
    }
    Vector3 a = GetPointPosition(Wrap(segment));
    Vector3 b = GetPointPosition(Wrap(segment + 1));
    float half = lengths[kLengthSteps] * 0.5f;
    // Written as a negation so that NaN takes this fallback, as a zero length does.
    if (!(half > 0.0f) || !std::isfinite(half)) return Vector3::Lerp(a, b, 0.5f);
    // Finds the first sample at or past half the length: with 32 steps of length 1, half is 16 and
    // s stops at 16, where f is (16 - 15) / 1 = 1.
    int s = 1;
    while (s < kLengthSteps && lengths[s] < half) ++s;
    float step = lengths[s] - lengths[s - 1];
    float f = step > 0.0f ? (half - lengths[s - 1]) / step : 0.0f;
    return Vector3::LerpUnclamped(samples[s - 1], samples[s], f);
}

void PathraSpline::DeletePoint(int index) {
    Transform* point = GetPoint(index);
    if (!point) return;
    points_.erase(points_.begin() + index);
    // Detaching keeps a later Refresh from picking this child up again, whenever the destruction
    // takes effect.
    point->SetParent(nullptr, true);
    Object::Destroy(point->gameObject());
}

Transform* PathraSpline::NewPoint(int siblingIndex, const Vector3& world) {
    GameObject* go = GameObject::Create("Point");
    Transform* t = go->transform();
    t->SetParent(transform(), false);
    t->SetSiblingIndex(siblingIndex);
    // The world position is set after parenting, so the parent's transform cannot shift the point.
    t->set_position(world);
    Refresh();
    return t;
}

Transform* PathraSpline::InsertPointAfter(int index) {
    Transform* point = GetPoint(index);
    if (!point) return nullptr;
    // On a closed spline this holds for the last point too, so the new point lands midway back to
    // point 0.
    bool hasSegment = index < segmentCount();
    Vector3 at = hasSegment ? SegmentMidpoint(index) : point->position();
    // Uses the sibling index, not the list index: the two can differ when children changed since
    // the last Refresh.
    return NewPoint(point->GetSiblingIndex() + 1, at);
}

Transform* PathraSpline::InsertPointAtFront() {
    Vector3 at = pointCount() > 0 ? GetPointPosition(0) : transform()->position();
    return NewPoint(0, at);
}

void PathraSpline::AppendPoints(const std::vector<Vector3>& worldPositions) {
    // childCount is read anew for each point, so each one lands after the one before.
    for (const Vector3& p : worldPositions) NewPoint(transform()->childCount(), p);
}

}  // namespace engine
