/*
 * Merges splines whose ends lie close together. ConnectPathraSplines walks the source list, asks
 * SearchConnectableSpline for a partner, and has AddConnectSpline copy the partner's points into
 * the kept spline. The emptied-out partner is destroyed and recorded in absorbed_, which every
 * later search in the same run consults. The source list finally holds just the surviving splines.
 */
#include "tools/splines/PathraSplineConnector.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/PathraSpline.h"

namespace game {
namespace {

using engine::PathraSpline;

// These two cover the cases that differ from the default pairing, in which the target's last point
// meets the candidate's first.
bool WantsFirstOfTarget(PathraSplineConnectorType type) { return type == PathraSplineConnectorType::FirstConnectFirst; }
bool WantsLastOfCandidate(PathraSplineConnectorType type) { return type == PathraSplineConnectorType::LastConnectLast; }

}  // namespace

void PathraSplineConnector::Reset() {
    for (PathraSpline* s : PathraSpline::FindSplines(gameObject())) sourceSplineList.emplace_back(s);
}

// Rejects null and already absorbed splines before touching them, then refreshes so that the point
// count is current.
bool PathraSplineConnector::Usable(PathraSpline* spline) const {
    if (!spline || absorbed_.count(spline)) return false;
    spline->Refresh();
    if (spline->pointCount() >= 2) return true;
    engine::Debug::LogWarning("PathraSplineConnector: " + spline->name() + " has fewer than 2 points and is skipped",
                              this);
    return false;
}

PathraSpline* PathraSplineConnector::SearchConnectableSpline(PathraSpline* target,
                                                             const std::vector<engine::Ref<PathraSpline>>& list,
                                                             PathraSplineConnectorType type) {
    if (!Usable(target)) return nullptr;
    engine::Vector3 from =
        (WantsFirstOfTarget(type) ? target->firstVisiblePoint() : target->lastVisiblePoint())->position();
    for (const auto& entry : list) {
        PathraSpline* candidate = entry.get();
        if (candidate == target || !Usable(candidate)) continue;
        engine::Vector3 to =
            (WantsLastOfCandidate(type) ? candidate->lastVisiblePoint() : candidate->firstVisiblePoint())->position();
        // The distance is strict: a gap of exactly connectMaxOffset does not connect. The first
        // candidate in list order within reach wins, not the nearest.
        engine::Vector3 gap = to - from;
        if (ignoreHeighOffset) gap.y = 0.0f;
        if (gap.magnitude() < connectMaxOffset) {
            engine::Debug::Log("Connect : " + target->name() + " --> " + candidate->name(), this);
            return candidate;
        }
    }
    return nullptr;
}

void PathraSplineConnector::AddConnectSpline(PathraSpline* kept, PathraSpline* absorbed, bool combine,
                                             PathraSplineConnectorType type) {
    if (!absorbed || !kept) return;
    absorbed->Refresh();
    std::vector<engine::Vector3> q;
    // Positions are copied out first, so the code can trim and reverse them without changing the
    // absorbed spline.
    for (int i = 0; i < absorbed->pointCount(); ++i) q.push_back(absorbed->GetPointPosition(i));
    switch (type) {
    case PathraSplineConnectorType::LastConnectFirst:
        if (combine && !q.empty()) q.erase(q.begin());
        kept->AppendPoints(q);
        break;
    case PathraSplineConnectorType::FirstConnectFirst:
        // Inserting at the front one by one reverses the order: absorbed points a, b, c with a as
        // the joint give c, b, then the kept points.
        for (size_t i = combine ? 1 : 0; i < q.size(); ++i) kept->InsertPointAtFront()->set_position(q[i]);
        kept->Refresh();
        break;
    case PathraSplineConnectorType::LastConnectLast:
        if (combine && !q.empty()) q.pop_back();
        // The absorbed spline is met at its end, so it must be walked backwards: a, b, c loses c
        // and is appended as b, a.
        std::reverse(q.begin(), q.end());
        kept->AppendPoints(q);
        break;
    }
}

void PathraSplineConnector::ConnectPathraSplines() {
    absorbed_.clear();
    for (size_t i = 0; i < sourceSplineList.size(); ++i) {
        PathraSpline* target = sourceSplineList[i].get();
        if (!target || absorbed_.count(target)) continue;
        PathraSpline* partner = SearchConnectableSpline(target, sourceSplineList, targetConnectType);
        if (!partner) continue;
        PathraSpline* kept = target;
        PathraSpline* gone = partner;
        // Joining like ends works either way round, so the spline with more points is kept and
        // fewer are copied. Last-to-first has a direction, and swapping there would join the wrong
        // ends.
        if (targetConnectType != PathraSplineConnectorType::LastConnectFirst &&
            target->pointCount() < partner->pointCount())
            std::swap(kept, gone);
        AddConnectSpline(kept, gone, combineTheTwoConnectPointToOnePoint, targetConnectType);
        absorbed_.insert(gone);
        engine::Object::Destroy(gone->gameObject());
        // At index 0 this wraps around, and the loop's increment brings it back to 0. Repeating
        // ends because each join adds one spline to absorbed_; an absorbed target is skipped on
        // its next visit.
        --i;  // the same entry again: the kept spline may have more partners
    }
    std::erase_if(sourceSplineList, [this](const engine::Ref<PathraSpline>& s) { return !s || absorbed_.count(s.get()); });
    absorbed_.clear();
}

}  // namespace game
