/*
 * Checks a spline whose control points are the child transforms of its object. The fixture builds
 * splines from world positions, and the tests then evaluate segments, insert and delete points, or
 * rearrange the children and call Refresh to have the spline read them again. Expected positions
 * lie mostly on straight lines, where the curve's middle can be worked out by hand. One test calls
 * the centripetal Catmull-Rom evaluation directly with coincident points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/CentripetalCatmullRom.h"
#include "platform/spline/PathraSpline.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

using Points = std::vector<Vector3>;

// Compares by component with a tolerance, for evaluated positions that carry rounding error.
// Positions that are merely stored and read back are compared exactly elsewhere.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

class Spline : public ::testing::Test {
protected:
    // A spline object at `origin` whose children sit at `points` (world positions).
    PathraSpline* Make(const Points& points, bool closed = false, Vector3 origin = Vector3::zero()) {
        GameObject* go = world.Create("Spline");
        // The object is moved before the points are appended; moving it afterwards would carry the
        // children along and shift their world positions.
        go->transform()->set_position(origin);
        auto* spline = go->AddComponent<PathraSpline>();
        spline->closed = closed;
        spline->AppendPoints(points);
        return spline;
    }
    static Points Positions(const PathraSpline& s) {
        Points out;
        for (int i = 0; i < s.pointCount(); ++i) out.push_back(s.GetPointPosition(i));
        return out;
    }
    testing::World world;
};

TEST_F(Spline, ControlPointsAreTheChildrenInSiblingOrderAfterRefresh) {
    PathraSpline* s = Make({{0, 0, 0}, {1, 0, 0}});
    GameObject* extra = world.Create("Extra");
    // Passing false keeps the local position instead of the world one, and the next line sets that
    // local position explicitly.
    extra->transform()->SetParent(s->transform(), false);
    extra->transform()->set_localPosition({5, 0, 0});
    extra->transform()->SetAsFirstSibling();
    EXPECT_EQ(s->pointCount(), 2);  // the scene's change counts from the next refresh
    s->Refresh();
    EXPECT_EQ(Positions(*s), (Points{{5, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(s->GetPoint(0), extra->transform());
    // Three points have indices 0 to 2, so the index just past the end gives null rather than a
    // failure.
    EXPECT_EQ(s->GetPoint(3), nullptr);

    s->SetPointPosition(1, {2, 3, 4});
    EXPECT_EQ(s->GetPoint(1)->position(), (Vector3{2, 3, 4}));
}

// A single point has no segment and no visible ends, closed or not. Three open points have two
// segments and run from point 0 to point 2. Closing them adds the segment back to the start, so
// there are three and point 0 is both the first and the last visible point.
TEST_F(Spline, VisibleEndsAndSegmentsFollowTheClosedFlag) {
    struct Case {
        int points;
        bool closed;
        int segments;
        int first, last;  // -1: none
    };
    for (Case c : {Case{1, false, 0, -1, -1}, Case{1, true, 0, -1, -1}, Case{3, false, 2, 0, 2},
                   Case{3, true, 3, 0, 0}}) {
        Points pts;
        for (int i = 0; i < c.points; ++i) pts.push_back({float(i), 0, 0});
        PathraSpline* s = Make(pts, c.closed);
        SCOPED_TRACE(::testing::Message() << c.points << " points, closed " << c.closed);
        EXPECT_EQ(s->segmentCount(), c.segments);
        EXPECT_EQ(s->firstVisiblePoint(), c.first < 0 ? nullptr : s->GetPoint(c.first));
        EXPECT_EQ(s->lastVisiblePoint(), c.last < 0 ? nullptr : s->GetPoint(c.last));
    }
}

TEST_F(Spline, TheCurvePassesThroughItsPointsAndStaysOnStraightRuns) {
    // Unevenly spaced points on one line: the middle by length is still the chord middle.
    PathraSpline* line = Make({{0, 0, 0}, {10, 0, 0}, {35, 0, 0}, {36, 0, 0}});
    for (int seg = 0; seg < 3; ++seg) {
        // Parameter 0 must give the segment's own point and 1 the next one, so neighbouring
        // segments join without a gap.
        ExpectNear(line->Evaluate(seg, 0), line->GetPointPosition(seg));
        ExpectNear(line->Evaluate(seg, 1), line->GetPointPosition(seg + 1));
        ExpectNear(line->SegmentMidpoint(seg), Vector3::Lerp(line->GetPointPosition(seg), line->GetPointPosition(seg + 1), 0.5f));
    }
    // A corner bends the curve: the middle of a square's side bulges outward on a closed loop.
    PathraSpline* square = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    Vector3 mid = square->SegmentMidpoint(0);
    EXPECT_NEAR(mid.x, 5.0f, 1e-3f);
    // Side 0 runs along z = 0 and the square lies towards positive z, so outward means a negative
    // z.
    EXPECT_LT(mid.z, -0.5f);
    // Evaluated segment 3 closes the loop back to point 0.
    ExpectNear(square->Evaluate(3, 1), square->GetPointPosition(0));

    // The type is changed on an existing spline without a Refresh, and the next evaluation must
    // already follow it: the bulge is gone and the middle lies on the chord.
    square->interpolationType = SplineInterpolation::Linear;
    ExpectNear(square->SegmentMidpoint(0), {5, 0, 0});
}

// Centripetal knots are spaced by the distance between points, so coincident points give zero
// spacing and a plain division would yield NaN. The sets cover four equal points, an equal pair at
// each end, and an equal pair at the end only.
TEST_F(Spline, CoincidentPointsGiveFinitePoints) {
    Vector3 a{1, 2, 3};
    for (Points q : {Points{a, a, a, a}, Points{a, a, {4, 2, 3}, {4, 2, 3}}, Points{{0, 0, 0}, a, {4, 2, 3}, {4, 2, 3}}}) {
        for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
            Vector3 p = CentripetalCatmullRom::Evaluate(q[0], q[1], q[2], q[3], t);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
    // The first segment has no length, so its middle can only be the shared point.
    PathraSpline* s = Make({a, a, {4, 2, 3}});
    ExpectNear(s->SegmentMidpoint(0), a);
}

TEST_F(Spline, InsertingPointsPlacesThemBetweenTheirNeighbours) {
    // The spline's origin is away from zero on purpose: a mix-up of local and world positions
    // would put the new point 100 units off.
    PathraSpline* s = Make({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, {100, 0, 0});
    Transform* mid = s->InsertPointAfter(0);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->parent(), s->transform());
    EXPECT_EQ(s->GetPoint(1), mid);
    ExpectNear(mid->position(), {5, 0, 0});
    // No segment starts at the last point of an open spline: the new point sits on it.
    ExpectNear(s->InsertPointAfter(3)->position(), {20, 0, 0});
    // The two insertions above have made five points, so index 9 names none and nothing is
    // inserted.
    EXPECT_EQ(s->InsertPointAfter(9), nullptr);

    Transform* front = s->InsertPointAtFront();
    EXPECT_EQ(s->GetPoint(0), front);
    ExpectNear(front->position(), {0, 0, 0});
    // The front point is a duplicate of the old first position, just as the one added after the
    // last point repeats the end, so both ends appear twice.
    EXPECT_EQ(Positions(*s), (Points{{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 0}}));

    // On a closed spline the last point starts the closing segment.
    PathraSpline* loop = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true);
    // Linear makes the expected value plain: the closing segment runs from (10, 0, 10) to (0, 0,
    // 0), with its middle at (5, 0, 5).
    loop->interpolationType = SplineInterpolation::Linear;
    ExpectNear(loop->InsertPointAfter(2)->position(), {5, 0, 5});
}

TEST_F(Spline, DeletingAPointTakesItOutAtOnceWhileTheGamePlays) {
    PathraSpline* s = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // Keeps a Ref from before the deletion, because it turns false once the object is destroyed.
    // The point leaves the spline immediately, while the test looks for the object's end only
    // after the next Step.
    Ref<GameObject> removed = s->GetPoint(1)->gameObject();
    s->DeletePoint(1);
    EXPECT_EQ(Positions(*s), (Points{{0, 0, 0}, {2, 0, 0}}));
    s->Refresh();  // its object is gone from the children before the frame ends
    EXPECT_EQ(s->pointCount(), 2);
    world.Step();
    EXPECT_FALSE(removed);
    s->DeletePoint(5);  // out of range: nothing
    EXPECT_EQ(s->pointCount(), 2);
}

// The search goes below nested splines, since b hangs under a, and lists the parent before its
// child. The spline on the inactive object is skipped, and a null root gives an empty list.
TEST_F(Spline, FindsTheSplinesOnActiveObjectsBelowAnObject) {
    GameObject* root = world.Create("Root");
    PathraSpline* a = Make({});
    PathraSpline* b = Make({});
    PathraSpline* hidden = Make({});
    a->transform()->SetParent(root->transform(), false);
    b->transform()->SetParent(a->transform(), false);
    hidden->transform()->SetParent(root->transform(), false);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(PathraSpline::FindSplines(root), (std::vector<PathraSpline*>{a, b}));
    EXPECT_TRUE(PathraSpline::FindSplines(nullptr).empty());
}

}  // namespace
}  // namespace engine
