/*
 * Checks 2D vector angles, conversions, movement towards a target and the handling of a bad index.
 * Results of float arithmetic are mostly compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3Int.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Vector2, AnglesArePositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2(-1, 1)), 135, 1e-3f);
    ExpectNear(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    // A vector this short normalizes to zero instead of being blown up to unit length.
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
}

TEST(Vector2, ConvertsToAndFromVector3) {
    Vector3 v3 = Vector2(1, 2);
    ExpectNear(v3, Vector3(1, 2, 0));
    // Converting from three dimensions drops z without a warning.
    Vector2 v2 = Vector3(4, 5, 6);
    ExpectNear(v2, Vector2(4, 5));
    ExpectNear(Vector2(Vector2Int(3, -4)), Vector2(3, -4));
    ExpectNear(Vector3(Vector3Int(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5);
}

TEST(Vector2, SmoothDampAndMoveTowardsStopAtTarget) {
    Vector2 pos, velocity, target(3, -4);
    // velocity is carried from call to call, so it must outlive the loop. 300 steps of 1/60 s make
    // 5 s, or 25 smoothing times.
    for (int i = 0; i < 300; ++i) pos = Vector2::SmoothDamp(pos, target, velocity, 0.2f, 1e9f, 1.0f / 60);
    ExpectNear(pos, target, 1e-3f);
    ExpectNear(Vector2::MoveTowards(Vector2::zero(), target, 10), target);
    // The target is 5 away, so a step of 2.5 stops halfway, at (1.5, -2).
    ExpectNear(Vector2::MoveTowards(Vector2::zero(), target, 2.5f), Vector2(1.5f, -2));
}

TEST(Vector2, IndexOutOfRangeLogs) {
    LogCapture log;
    Vector2 v(1, 2);
    v[2] = 7;
    EXPECT_EQ(v, Vector2(1, 2));
    EXPECT_TRUE(log.Contains("out of range", LogType::Error));
}

}  // namespace
}  // namespace engine
