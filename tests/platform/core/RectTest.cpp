/*
 * Checks the rectangle's edge setters, its point and overlap tests, and the conversion between
 * points and normalized coordinates. Rectangles are built from x, y, width and height, so moving
 * one edge has to change the size too.
 */
#include <gtest/gtest.h>

#include "platform/core/Rect.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect r(10, 20, 100, 50);
    // The right edge stays at 110, so moving the left one from 10 to 30 cuts the width from 100 to
    // 80.
    r.set_xMin(30);
    EXPECT_EQ(r, Rect(30, 20, 80, 50));
    r.set_yMax(100);
    EXPECT_EQ(r, Rect(30, 20, 80, 80));
    r.set_yMin(0);
    EXPECT_EQ(r.yMax(), 100);
    r.set_xMax(50);
    EXPECT_EQ(r, Rect(30, 0, 20, 100));
    r.set_center({0, 0});
    EXPECT_EQ(r, Rect(-10, -50, 20, 100));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Rect, ContainsAndOverlaps) {
    Rect r(0, 0, 10, 10);
    struct Point { Vector2 p; bool inside; };
    // The minimum edges are inside and the maximum edges outside.
    const Point points[] = {{{0, 0}, true}, {{5, 5}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-0.1f, 5}, false}};
    for (const auto& c : points) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;

    struct Other { Rect o; bool overlaps; };
    const Other others[] = {{{5, 5, 10, 10}, true}, {{10, 0, 5, 5}, false}, {{2, 2, 1, 1}, true}, {{-5, -5, 4, 20}, false}};
    for (const auto& c : others) EXPECT_EQ(r.Overlaps(c.o), c.overlaps) << c.o.x << ", " << c.o.y;
}

TEST(Rect, NormalizedPoints) {
    Rect r(10, 20, 100, 50);
    ExpectNear(Rect::NormalizedToPoint(r, {0.5f, 1}), {60, 70});
    // The input is clamped to 0..1 first: 2 becomes 1, and 20 + 1 * 50 gives y = 70.
    ExpectNear(Rect::NormalizedToPoint(r, {-1, 2}), {10, 70});
    ExpectNear(Rect::PointToNormalized(r, {35, 45}), {0.25f, 0.5f});
    ExpectNear(Rect::PointToNormalized(r, {0, 1000}), {0, 1});
}

}  // namespace
}  // namespace engine
