/*
 * Checks a box built from a centre and a full size as it grows, is set by its corners, and answers
 * containment, overlap and nearest-point queries.
 */
#include <gtest/gtest.h>

#include "platform/core/Bounds.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Bounds, EncapsulateExpandAndSetMinMax) {
    Bounds b(Vector3::zero(), {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {3, 1, 1});
    // Centred at y = 5 with size 1, so it reaches 5.5.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    ExpectNear(b.max(), {3, 5.5f, 1});
    b.SetMinMax({0, 0, 0}, {4, 2, 6});
    ExpectNear(b.center(), {2, 1, 3});
    ExpectNear(b.extents(), {2, 1, 3});
    // Expand adds to the full size, half on either side.
    b.Expand(2);
    ExpectNear(b.size(), {6, 4, 8});
    // Moving one corner keeps the other: centre (2, 1, 3) plus extents (3, 2, 4).
    b.set_min({-1, -1, -1});
    ExpectNear(b.max(), {5, 3, 7});
}

TEST(Bounds, ContainsIntersectsAndClosestPoint) {
    Bounds b(Vector3::zero(), {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1})) << "faces are inside";
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))) << "touching faces intersect";
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    // Each axis is clamped by itself; a point inside comes back unchanged.
    ExpectNear(b.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1});
    ExpectNear(b.ClosestPoint({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f});
}

}  // namespace
}  // namespace engine
