/*
 * Adjusts the density of control points on the splines collected by Reset. One command deletes
 * points that are both nearly straight and close to a neighbour; the other splits spans that are
 * too long. Both edit the spline while walking it, so indices and counts are read afresh after
 * each change.
 */
#include "tools/splines/PathraSplineSegmentManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/spline/PathraSpline.h"

namespace game {

void PathraSplineSegmentManager::Reset() {
    results.clear();
    for (engine::PathraSpline* s : engine::PathraSpline::FindSplines(gameObject())) results.emplace_back(s);
}

void PathraSplineSegmentManager::DecreaseSegmentCount() {
    for (const auto& s : results)
        if (s) CullSegment(*s);
}

bool PathraSplineSegmentManager::MaxDistanceUsable() const {
    if (maxDistance > 0.0f) return true;
    engine::Debug::LogError("PathraSplineSegmentManager: maxDistance must be greater than 0", this);
    return false;
}

void PathraSplineSegmentManager::IncreaseSegmentCount() {
    // Checked here as well as in AddSegment, so a bad value is reported once rather than for each
    // spline.
    if (!MaxDistanceUsable()) return;
    for (const auto& s : results)
        if (s) AddSegment(*s);
}

void PathraSplineSegmentManager::CullSegment(engine::PathraSpline& spline) {
    spline.Refresh();
    // The index moves on only when a point stays. After a deletion the next point slides into this
    // index and is measured against the same predecessor.
    for (int i = 1; i < spline.pointCount() - 1;) {
        const int n = spline.pointCount();
        engine::Vector3 prev = spline.GetPointPosition(i - 1);
        engine::Vector3 here = spline.GetPointPosition(i);
        engine::Vector3 next = spline.GetPointPosition(i + 1);
        if (engine::Vector3::Angle(next - here, here - prev) > maxAngleOffset) {
            ++i;
            continue;
        }
        bool shortBefore = engine::Vector3::Distance(here, prev) < minDistance;
        // The last inner point is also compared with the end point, which cannot be deleted itself
        // and so never gets a check of its own.
        bool shortAfter = i == n - 2 && engine::Vector3::Distance(next, here) < minDistance;
        if (shortBefore || shortAfter) spline.DeletePoint(i);
        else ++i;
    }
}

void PathraSplineSegmentManager::AddSegment(engine::PathraSpline& spline) {
    if (!MaxDistanceUsable()) return;
    spline.Refresh();
    // Insertions into the current original span, and how many it may take: on a straight span
    // one per maxDistance, so twice that (plus one) only stops a span that does not shrink.
    int inserted = 0, allowed = 0;
    for (int i = 1; i < spline.pointCount(); ++i) {
        engine::Vector3 start = spline.GetPointPosition(i - 1);
        float d = engine::Vector3::Distance(spline.GetPointPosition(i), start);
        // Set at the start of an original span and kept while it is being split. With maxDistance
        // 10, a span of 35 may take 2 * 4 + 1 = 9 points; the cap keeps the conversion to int in
        // range.
        if (inserted == 0) allowed = 2 * static_cast<int>(std::min(std::ceil(d / maxDistance), 1e6f)) + 1;
        // Spans up to one and a half times the limit stay whole: with maxDistance 10, a span of 14
        // is not split.
        if (d < 1.5f * maxDistance) {
            inserted = 0;
            continue;
        }
        if (inserted >= allowed) {
            engine::Debug::LogWarning(
                engine::Format("PathraSplineSegmentManager: {0} stops adding points before point {1}", spline.name(), i),
                this);
            // Clearing the counter gives the following span its own allowance.
            inserted = 0;
            continue;
        }
        spline.InsertPointAfter(i - 1);
        engine::Vector3 placed = spline.GetPointPosition(i);
        // A span of 35 with maxDistance 10 gets a point 10 from its start, and the loop goes on
        // with the rest, measured from that point. From twice the limit down to one and a half
        // times it, the other branch applies.
        if (d >= 2.0f * maxDistance) spline.SetPointPosition(i, start + (placed - start).normalized() * maxDistance);
        else spline.SetPointPosition(i, engine::Vector3::Lerp(start, placed, 0.5f));
        ++inserted;
    }
}

}  // namespace game
