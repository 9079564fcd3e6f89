/*
 * Checks 3D vector maths: handedness, normalizing, projections, clamps, smoothing and bad indices.
 * Most results are compared with a tolerance, and the degenerate inputs, such as zero vectors and
 * out-of-range indices, have fixed results of their own. The smoothing test feeds each position
 * and velocity into the next step, so it checks the whole path and not just the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Vector3.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Vector3, BasisIsLeftHandedAndAnglesAreSignedAboutUp) {
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    ExpectNear(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3(1, 0, 1)), 45, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-3f);
    // A zero vector has no direction; the angle is defined as 0, where dividing by its length
    // would give NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0);
}

TEST(Vector3, NormalizeAndEquality) {
    ExpectNear(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, 5e-6f, 0);
    v.Normalize();
    EXPECT_EQ(v.sqrMagnitude(), 0);
    // Equality has a tolerance: a difference of 1e-6 counts as equal and 1e-4 does not. EXPECT_EQ
    // on vectors uses the same operator, so it lets tiny differences pass too.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1, 0, 1e-6f));
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1, 0, 1e-4f));
}

TEST(Vector3, ProjectionsAndClamps) {
    struct Case { const char* name; Vector3 actual, expected; };
    // The axis of Project need not have unit length: the dot product 6 over the squared length 4
    // gives 1.5, and 1.5 * {2, 0, 0} is {3, 0, 0}. For a zero axis that division would be 0 / 0,
    // so the result is set to zero.
    const Case cases[] = {
        {"Project", Vector3::Project({3, 4, 0}, {2, 0, 0}), {3, 0, 0}},
        {"Project on zero", Vector3::Project({3, 4, 0}, Vector3::zero()), Vector3::zero()},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), {3, 0, 5}},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}},
        {"ClampMagnitude long", Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}},
        {"ClampMagnitude short", Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}},
        {"MoveTowards step", Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), {3, 0, 0}},
        {"MoveTowards overshoot", Vector3::MoveTowards(Vector3::zero(), {1, 0, 0}, 3), {1, 0, 0}},
        {"Lerp clamps", Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one()},
        {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), {2, 2, 2}},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
        {"Min", Vector3::Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3}},
        {"Max", Vector3::Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.actual, c.expected);
    }
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 target(10, 0, -5), pos, velocity;
    float lastDistance = Vector3::Distance(pos, target);
    for (int i = 0; i < 300; ++i) {
        pos = Vector3::SmoothDamp(pos, target, velocity, 0.3f, 1e9f, 1.0f / 60);
        float d = Vector3::Distance(pos, target);
        // The small allowance covers rounding once the steps become tiny.
        ASSERT_LE(d, lastDistance + 1e-5f) << "step " << i;
        // The path starts at the origin, so target is also the direction of travel, and a negative
        // dot product means the point has gone past. At (11, 0, -5.5) the rest is (-1, 0, 0.5) and
        // the product -12.5.
        ASSERT_GE(Vector3::Dot(target - pos, target), -1e-4f) << "passed the target at step " << i;
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 1e-3f);
}

TEST(Vector3, IndexOutOfRangeLogsAndLeavesVectorAlone) {
    LogCapture log;
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3);
    v[3] = 9;
    // A bad read gives 0 even after the bad write of 9, so stray writes do not show up in later
    // reads.
    EXPECT_EQ(v[-1], 0);
    EXPECT_EQ(v, Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace engine
