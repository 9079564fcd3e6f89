/*
 * Checks rotations: building them from angles, axes and directions, reading them back, and
 * blending between them. Results are mostly compared by what they do to a vector or as rotations,
 * since a quaternion and its negative turn things alike. Exceptions are the degenerate inputs,
 * where the identity is expected, and the AngleAxis test, which compares single bits. Expected
 * directions follow the left-handed axes with +Z forward, +X right and +Y up.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/Quaternion.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

TEST(Quaternion, EulerRotatesAxesLeftHandedZThenXThenY) {
    struct Case { Vector3 euler, v, expected; };
    // In the {90, 90, 0} case X turns forward to down and Y leaves down alone. With Y first,
    // forward would become right, which X leaves alone.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        // Combined angles tell the order apart: any other order gives a different result.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case { Vector3 in, out; };
    // Looking straight down, 30 of yaw and 20 of roll read as 30 - 20 = 10; looking straight up
    // they read as 30 + 20 = 50. A pitch of 120 becomes 180 - 120 = 60 with yaw and roll turned by
    // 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 370, 0}, {0, 10, 0}},
        {{10, 200, 350}, {10, 200, 350}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
        // Pitch beyond 90 reads back as the equivalent pitch below it.
        {{120, 0, 0}, {60, 180, 180}},
        // Straight up or down: yaw and roll share an axis, all of it reads as yaw.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            // The tolerance above would let through 360 or a tiny negative angle, so the range
            // from 0 up to but not including 360 is checked separately.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // The angles may differ from those put in, but must rebuild the same rotation.
        ExpectSameRotation(Quaternion::Euler(e), q);
    }
}

TEST(Quaternion, LookRotationFacesForwardKeepingUp) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // Forward need not have unit length. With up set to +X, the object rolls by -90 about its
    // forward axis.
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, 0, 5), Vector3::right()), Quaternion::Euler(0, 0, -90));
    // Up parallel to forward still faces the target.
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
    // A zero direction has nothing to face, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    Vector3 dir(1, -2, 3), up(0.3f, 1, 0);
    Quaternion q = Quaternion::LookRotation(dir, up);
    ExpectNear(q * Vector3::forward(), dir.normalized());
    Vector3 newUp = q * Vector3::up();
    // The given up is not perpendicular to dir, so it serves as a hint and the resulting up must
    // be at right angles to dir.
    EXPECT_NEAR(Vector3::Dot(newUp, dir), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(Vector3::Cross(up, dir), newUp), 0.0f, 1e-5f) << "up stays in the plane of up and forward";
    // The two checks above would also pass for an upside-down result; this one rules it out.
    EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);
}

TEST(Quaternion, AngleAxisAndBack) {
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    // The axis has length 2, so it must be normalized or the angle would come out wrong.
    ExpectSameRotation(Quaternion::AngleAxis(-45, Vector3(2, 0, 0)), Quaternion::Euler(-45, 0, 0));
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());

    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());

    // With no rotation any axis would fit; the result is fixed as +X.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0);
    ExpectNear(axis, Vector3::right());
}

// Recorded paths depend on these values to the bit: a zero angle, which skips the sine and
// cosine, must give what they give, and the other zero keeps its signed sine.
TEST(Quaternion, AngleAxisHalfAngleSineAndCosineToTheBit) {
    for (float degrees : {0.0f, -0.0f, 37.5f, -90.0f}) {
        // The half angle stays in double and is narrowed to float only after the sine and cosine;
        // doing it in float could change the last bits.
        const double h = degrees * (3.14159265358979323846 / 180.0) * 0.5;
        const float s = static_cast<float>(std::sin(h)), c = static_cast<float>(std::cos(h));
        const Quaternion q = Quaternion::AngleAxis(degrees, Vector3::forward());
        // Comparing bits tells -0 from 0, which == treats as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(s)) << degrees;
        EXPECT_EQ(std::bit_cast<uint32_t>(q.w), std::bit_cast<uint32_t>(c)) << degrees;
    }
}

TEST(Quaternion, SlerpLerpAndRotateTowardsTakeTheShortWay) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp limits t to 1 and stops at b, while the unclamped form carries on to 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));
    // The short way from 10 to 350 passes through 0; the long way would give 180.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), a);

    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    // 200 is more than the 90 degrees between them, so the result stops at b.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 200), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    // Negating all four parts leaves the rotation unchanged, so the angle is 0.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0, 1e-3f);
}

TEST(Quaternion, InverseAndFromToRotation) {
    Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    Vector3 v(1, 2, 3);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);

    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(), Vector3::up());
    // Opposite directions have a zero cross product and no single axis between them; the test asks
    // only that forward ends up at back.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3(0, 0, -3)) * Vector3::forward(), Vector3::back());
    // Neither input has unit length, so only their directions may count.
    ExpectNear(Quaternion::FromToRotation(Vector3(1, 1, 0), Vector3(0, 0, 2)) * Vector3(1, 1, 0).normalized(),
               Vector3::forward());
}

TEST(Quaternion, EqualityIsApproximate) {
    // A hundredth of a degree changes the dot product by about 4e-9, too little for float to show
    // near 1. A whole degree changes it by about 4e-5, which must count as different.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 90.01f, 0));
    EXPECT_NE(Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 91, 0));
    // A zero quaternion cannot be scaled to unit length, so normalizing it gives the identity.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity());
}

}  // namespace
}  // namespace engine
