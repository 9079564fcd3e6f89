/*
 * Tests the tools that edit a network of splines: thinning and densifying their points, picking
 * them by parent name, joining those whose ends meet, and finding the point nearest a position.
 * Tools that work on many splines sit on the host object and collect those below it. Splines are
 * changed in place, so the results are read back from their points. Joining also destroys the
 * absorbed spline, at once in editor mode and otherwise at the end of the frame, and the tests
 * rely on that difference.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "tests/tools/splines/SplineToolWorld.h"
#include "tools/splines/PathraSplineConnector.h"
#include "tools/splines/PathraSplineCustom.h"
#include "tools/splines/PathraSplineSegmentManager.h"
#include "tools/splines/PathraSplineSelector.h"

namespace game::tools_tests {
namespace {

using engine::PathraSpline;
using engine::Vector3;
using Points = SplineToolWorld::Points;
using Strings = std::vector<std::string>;
using Type = PathraSplineConnectorType;

class NetworkTools : public ::testing::Test, protected SplineToolWorld {
protected:
    NetworkTools() : host(Make("Network")) {}
    engine::GameObject* host;
};

// CullSegment drops an inner point when its span is short and it lies on a straight line: spans of
// 5 are thinned, spans of 20 are not, and a right angle stays even with spans of 1. End points are
// kept, so in the fourth case the short last span costs the point at 40 and not the one at 45.
TEST_F(NetworkTools, ThinningDropsShortStraightPointsAndKeepsCornersAndEnds) {
    struct Case {
        const char* what;
        Points before, after;
    };
    const Case cases[] = {
        {"collinear, 5 apart", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}}},
        {"collinear, 20 apart", {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}, {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}},
        {"right angle", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
        // A long first span, then a short last one: the second-to-last point goes.
        {"short end span", {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {45, 0, 0}}, {{0, 0, 0}, {20, 0, 0}, {45, 0, 0}}},
        {"a run of short spans", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}}, {{0, 0, 0}, {8, 0, 0}}},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        auto* manager = host->AddComponent<PathraSplineSegmentManager>();
        PathraSpline* s = MakeSpline(c.what, c.before);
        manager->CullSegment(*s);
        EXPECT_EQ(Positions(*s), c.after) << c.what;
    }
}

// Points go in every 10 units while the rest is long enough. Of 35 units, 10 and 20 leave 15,
// which gets one more point a quarter of the way in: 20 + 15 / 4 = 23.75. The 11.25 then left is
// short enough, as the 14 of the second case is. In the third case the span of 40 divides into
// exact tens and needs no such point.
TEST_F(NetworkTools, DensifyingAddsPointsEveryMaxDistanceOnLongSpans) {
    struct Case {
        const char* what;
        Points before, after;
    };
    const Case cases[] = {
        {"35 units", {{0, 0, 0}, {35, 0, 0}}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {23.75f, 0, 0}, {35, 0, 0}}},
        {"14 units", {{0, 0, 0}, {14, 0, 0}}, {{0, 0, 0}, {14, 0, 0}}},
        {"15 then 40", {{0, 0, 0}, {0, 0, 15}, {0, 0, 55}},
         {{0, 0, 0}, {0, 0, 7.5f * 0.5f}, {0, 0, 15}, {0, 0, 25}, {0, 0, 35}, {0, 0, 45}, {0, 0, 55}}},
    };
    for (const Case& c : cases) {
        PathraSpline* s = MakeSpline(c.what, c.before);
        // Linear keeps inserted points on the chord, so their positions can be worked out by hand.
        s->interpolationType = engine::SplineInterpolation::Linear;
        auto* manager = host->AddComponent<PathraSplineSegmentManager>();
        manager->maxDistance = 10;
        manager->AddSegment(*s);
        EXPECT_EQ(Positions(*s), c.after) << c.what;
    }
}

TEST_F(NetworkTools, SegmentCommandsRunOnEverySplineBelowAndRefuseANonPositiveMaxDistance) {
    engine::GameObject* group = Make("Group", host);
    PathraSpline* a = MakeSpline("A", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, group);
    PathraSpline* hidden = MakeSpline("Hidden", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, group);
    // Reset passes over inactive splines: this one is missing from the results and keeps its 3
    // points.
    hidden->gameObject()->SetActive(false);
    auto* manager = host->AddComponent<PathraSplineSegmentManager>();
    manager->Reset();
    EXPECT_EQ(Names(manager->results), (Strings{"A"}));
    manager->DecreaseSegmentCount();
    EXPECT_EQ(Positions(*a), (Points{{0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(Positions(*hidden).size(), 3u);

    for (float bad : {0.0f, -3.0f}) {
        world.log().Clear();
        // Steps of zero or less would never reach the end of a span, so the command refuses them
        // with an error and leaves the points alone.
        manager->maxDistance = bad;
        manager->IncreaseSegmentCount();
        EXPECT_EQ(Positions(*a).size(), 2u);
        EXPECT_TRUE(world.log().Contains("maxDistance must be greater than 0", engine::LogType::Error));
    }
    manager->maxDistance = 4;
    manager->IncreaseSegmentCount();
    // With 4 as the distance, one point goes in at 4; the remaining 6 gets one a quarter of the
    // way in, at 5.5, and the last 4.5 is left.
    EXPECT_EQ(Positions(*a), (Points{{0, 0, 0}, {4, 0, 0}, {5.5f, 0, 0}, {10, 0, 0}}));
}

TEST_F(NetworkTools, DensifyingACurvedSpanEnds) {
    // Inserted points follow the curve's middles, off the chords: the spans still end, and no
    // span takes more than its bound of 2 x ceil(length / maxDistance) + 1 points.
    PathraSpline* s = MakeSpline("Loop", {{0, 0, 0}, {100, 0, 0}, {100, 0, 1}, {0, 0, 1}}, nullptr, true);
    auto* manager = host->AddComponent<PathraSplineSegmentManager>();
    manager->maxDistance = 1;
    manager->AddSegment(*s);
    // Each span of 100 may add 2 x 100 + 1 = 201 points, and there are two of them; the spans of 1
    // are too short to add more. With the 4 original points that makes at most 406.
    EXPECT_LE(s->pointCount(), 4 + 2 * 201);
    EXPECT_GT(s->pointCount(), 100);
}

TEST_F(NetworkTools, SelectorTakesSplinesWhoseParentNameHoldsTheKey) {
    engine::GameObject* roads = Make("Roads", host);
    MakeSpline("R1", {}, roads);
    engine::GameObject* fences = Make("Fences", host);
    PathraSpline* f1 = MakeSpline("F1", {}, fences);
    MakeSpline("Inner", {}, f1->gameObject());  // below a spline: never searched
    engine::GameObject* deep = Make("RoadsDeep", fences);
    MakeSpline("D1", {}, deep);
    auto* selector = host->AddComponent<PathraSplineSelector>();

    struct Case {
        std::string key;
        Strings found;
    };
    // The key is looked for inside the name of the direct parent, with case respected: "Roads"
    // also matches "RoadsDeep", and "roads" matches nothing. F1 is left out for "Roads" because
    // its parent is Fences.
    for (const Case& c : {Case{"Roads", {"R1", "D1"}}, Case{"", {"R1", "F1", "D1"}}, Case{"roads", {}}}) {
        selector->root = host->transform();
        selector->parentKeyStr = c.key;
        selector->SearchChildrenSpline();
        EXPECT_EQ(Names(selector->childrenSpline), c.found) << c.key;
    }
    selector->parentKeyStr = "Roads";
    selector->SearchChildrenSpline();
    selector->root = nullptr;
    selector->SearchChildrenSpline();  // nothing without a root: the last result stays
    EXPECT_EQ(Names(selector->childrenSpline), (Strings{"R1", "D1"}));
}

TEST_F(NetworkTools, PartnersAreFoundByTheirEndsWithinTheOffset) {
    PathraSpline* t = MakeSpline("T", {{0, 0, 0}, {10, 0, 0}});
    PathraSpline* c = MakeSpline("C", {{10.3f, 2, 0}, {20, 0, 0}});
    auto* connector = host->AddComponent<PathraSplineConnector>();
    std::vector<engine::Ref<PathraSpline>> list{nullptr, t, c};
    // T ends at (10, 0, 0), and C starts 0.3 away on the ground but 2 higher. With height ignored
    // that is within the offset; with height counted it is about 2.02 and fails. The null entry
    // and T itself are passed over.
    EXPECT_EQ(connector->SearchConnectableSpline(t, list, Type::LastConnectFirst), c);
    EXPECT_TRUE(world.log().Contains("Connect : T --> C", engine::LogType::Log));
    connector->ignoreHeighOffset = false;
    EXPECT_EQ(connector->SearchConnectableSpline(t, list, Type::LastConnectFirst), nullptr);

    // The other end kinds, and the limit itself is not close enough.
    connector->ignoreHeighOffset = true;
    PathraSpline* a = MakeSpline("A", {{0, 0, 0.49f}, {-10, 0, 0}});
    PathraSpline* b = MakeSpline("B", {{-30, 0, 0}, {-10, 0, 0.5f}});
    std::vector<engine::Ref<PathraSpline>> ends{t, a, b};
    EXPECT_EQ(connector->SearchConnectableSpline(t, ends, Type::FirstConnectFirst), a);
    EXPECT_EQ(connector->SearchConnectableSpline(a, ends, Type::LastConnectLast), nullptr);

    // A spline without ends is passed over with a line.
    PathraSpline* lone = MakeSpline("Lone", {{10, 0, 0}});
    // Lone stands exactly on T's end and comes first in the list, so it would win if a single
    // point were enough.
    std::vector<engine::Ref<PathraSpline>> withLone{lone, c};
    EXPECT_EQ(connector->SearchConnectableSpline(t, withLone, Type::LastConnectFirst), c);
    EXPECT_TRUE(world.log().Contains("Lone has fewer than 2 points", engine::LogType::Warning));
}

TEST_F(NetworkTools, AppendingFollowsTheConnectType) {
    struct Case {
        Type type;
        bool combine;
        Points kept, absorbed, after;
    };
    const Vector3 k0{0, 0, 0}, k1{1, 0, 0}, k2{2, 0, 0};
    // With combine the shared joint appears once, so 2 and 3 points give 4; without it k1 stays
    // twice. Like ends need a reversal: for FirstConnectFirst the absorbed points go in front in
    // reverse order, and for LastConnectLast they follow in reverse order.
    const Case cases[] = {
        {Type::LastConnectFirst, true, {k0, k1}, {k1, {5, 0, 0}, {6, 0, 0}}, {k0, k1, {5, 0, 0}, {6, 0, 0}}},
        {Type::LastConnectFirst, false, {k0, k1}, {k1, {5, 0, 0}}, {k0, k1, k1, {5, 0, 0}}},
        {Type::FirstConnectFirst, true, {k0, k1, k2}, {k0, {0, 0, 1}, {0, 0, 2}}, {{0, 0, 2}, {0, 0, 1}, k0, k1, k2}},
        {Type::LastConnectLast, true, {k0, k1}, {{5, 0, 0}, k1}, {k0, k1, {5, 0, 0}}},
        {Type::LastConnectLast, false, {k0, k1}, {{5, 0, 0}, k1}, {k0, k1, k1, {5, 0, 0}}},
    };
    auto* connector = host->AddComponent<PathraSplineConnector>();
    for (const Case& c : cases) {
        PathraSpline* kept = MakeSpline("K", c.kept);
        PathraSpline* absorbed = MakeSpline("A", c.absorbed);
        connector->AddConnectSpline(kept, absorbed, c.combine, c.type);
        EXPECT_EQ(Positions(*kept), c.after) << static_cast<int>(c.type) << " combine " << c.combine;
    }
    PathraSpline* kept = MakeSpline("K", {k0, k1});
    // A null partner leaves the kept spline as it was.
    connector->AddConnectSpline(kept, nullptr, true, Type::LastConnectFirst);
    EXPECT_EQ(Positions(*kept).size(), 2u);
}

TEST_F(NetworkTools, ConnectingJoinsChainsIntoOneSplineAndCleansTheList) {
    // Three pieces of one road in shuffled order, and one apart from them.
    PathraSpline* b = MakeSpline("B", {{10, 0, 0}, {20, 0, 0}}, host);
    PathraSpline* a = MakeSpline("A", {{0, 0, 0}, {10, 0, 0}}, host);
    MakeSpline("C", {{20, 0, 0}, {30, 0, 0}}, host);
    PathraSpline* apart = MakeSpline("Apart", {{0, 0, 50}, {10, 0, 50}}, host);
    auto* connector = host->AddComponent<PathraSplineConnector>();
    // Reset adds to the list and keeps this empty entry; joining removes it along with the
    // absorbed splines.
    connector->sourceSplineList.emplace_back(nullptr);
    connector->Reset();
    EXPECT_EQ(Names(connector->sourceSplineList), (Strings{"<none>", "B", "A", "C", "Apart"}));

    engine::Ref<PathraSpline> absorbed = b;
    // In editor mode destruction is immediate, so the checks below need no step.
    world.engine().graph().set_editorMode(true);
    connector->ConnectPathraSplines();
    // B took up C first; then A, whose end meets B's start, took up B with C's points.
    EXPECT_EQ(Names(connector->sourceSplineList), (Strings{"A", "Apart"}));
    EXPECT_EQ(Positions(*a), (Points{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}));
    EXPECT_FALSE(absorbed);  // at once in the scene editor
    EXPECT_EQ(Positions(*apart).size(), 2u);
    EXPECT_EQ(host->transform()->childCount(), 2);
}

TEST_F(NetworkTools, ConnectingKeepsTheLongerSplineForEndToEndTypes) {
    // Start meets start: T (2 points) is absorbed into the longer C, which then carries T.
    PathraSpline* t = MakeSpline("T", {{0, 0, 0}, {-10, 0, 0}}, host);
    PathraSpline* c = MakeSpline("C", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, host);
    auto* connector = host->AddComponent<PathraSplineConnector>();
    connector->targetConnectType = Type::FirstConnectFirst;
    connector->Reset();
    engine::Ref<PathraSpline> absorbed = t;
    world.engine().graph().set_editorMode(true);
    connector->ConnectPathraSplines();
    EXPECT_FALSE(absorbed);
    EXPECT_EQ(Names(connector->sourceSplineList), (Strings{"C"}));
    // T is reversed and put in front: (-10, 0, 0), then the shared (0, 0, 0) once, then the rest
    // of C.
    EXPECT_EQ(Positions(*c), (Points{{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
}

TEST_F(NetworkTools, WhileTheGamePlaysAnAbsorbedSplineIsNotTakenAgain) {
    // Destruction waits for the end of the frame, and B loops back to its own start: without
    // remembering it, A's new end would meet B again and take its points twice.
    PathraSpline* a = MakeSpline("A", {{0, 0, 0}, {10, 0, 0}}, host);
    PathraSpline* b = MakeSpline("B", {{10, 0, 0}, {15, 0, 5}, {10.2f, 0, 0}}, host);
    auto* connector = host->AddComponent<PathraSplineConnector>();
    connector->Reset();
    engine::Ref<PathraSpline> absorbed = b;
    connector->ConnectPathraSplines();
    // The new end at 10.2 lies 0.2 from B's start at 10, within the offset, yet B's three points
    // appear once.
    EXPECT_EQ(Positions(*a), (Points{{0, 0, 0}, {10, 0, 0}, {15, 0, 5}, {10.2f, 0, 0}}));
    EXPECT_EQ(Names(connector->sourceSplineList), (Strings{"A"}));
    world.Step();
    EXPECT_FALSE(absorbed);
}

TEST_F(NetworkTools, NearestPointIsStrictlyNearerAndNeedsASpline) {
    PathraSpline* s = MakeSpline("S", {{-1, 0, 0}, {1, 0, 0}, {5, 0, 0}});
    auto* custom = s->gameObject()->AddComponent<PathraSplineCustom>();
    custom->Reset();
    custom->paintedPosition = {0, 0, 0};
    custom->CheckNearestPoint();
    ASSERT_TRUE(custom->temptransform);
    EXPECT_EQ(custom->temptransform.get(), s->GetPoint(0));  // the first of two equally near
    EXPECT_EQ(custom->nearstPoint.get(), s->GetPoint(0)->gameObject());
    EXPECT_FLOAT_EQ(custom->minDistance, 1.0f);
    EXPECT_EQ(custom->distanceVector3, (Vector3{5, 0, 0}));  // the last difference worked out

    custom->paintedPosition = {4, 0, 0};
    // The distances are now 5, 3 and 1. The nearest equals the 1 left by the first call, so the
    // search has to start from a fresh minimum, or the strict comparison would keep the old point.
    custom->CheckNearestPoint();
    EXPECT_EQ(custom->temptransform.get(), s->GetPoint(2));

    // No Reset has bound a spline here, so the search throws.
    auto* unbound = host->AddComponent<PathraSplineCustom>();
    EXPECT_THROW(unbound->CheckNearestPoint(), engine::NullReferenceError);
}

}  // namespace
}  // namespace game::tools_tests
