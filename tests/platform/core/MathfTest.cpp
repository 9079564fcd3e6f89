/*
 * Checks the scalar math helpers: angles, wrapping, interpolation, damping, rounding and powers of
 * two. Tables of inputs and expected results cover the regular cases, while single checks pin the
 * edges, such as zero lengths, equal ends, ties, NaN and values beyond the int range. Results that
 * are exact in float are compared with EXPECT_EQ, the others with a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"

namespace engine {
namespace {

// Equal modulo 360.
void ExpectSameAngle(float actual, float expected) {
    // The remainder lies between -180 and 180, so 359.9999 and 0 compare as close instead of a
    // full turn apart.
    EXPECT_NEAR(std::remainder(actual - expected, 360.0f), 0.0f, 1e-3f) << actual << " vs " << expected;
}

TEST(Mathf, AnglesGoTheShortWay) {
    // The short way from 350 to 10 is +20, so halfway is 360, the same angle as 0.
    ExpectSameAngle(Mathf::LerpAngle(350, 10, 0.5f), 0);
    ExpectSameAngle(Mathf::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 0.5f), 45, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2), 370, 1e-4f) << "t is clamped, the result is not wrapped";

    struct Case { float current, target, delta; };
    // 540 is 180 after one turn is removed, and a half turn reads as +180, not -180. From 0 to
    // -190 the short way is +170.
    const Case deltas[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {720, 0, 0}, {0, -190, 170}};
    for (const auto& c : deltas) EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;

    ExpectSameAngle(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The step of 30 exceeds the 20 left, so the target is returned as given: 10, not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case { float t, length, repeat, pingPong; };
    // Repeat(-1, 3) wraps up to 2, while PingPong(-1, 3) mirrors to 1. Adding 360 to -1e-8 would
    // round to 360 in float, which is outside the range, so that case expects 0.
    const Case cases[] = {
        {-1, 3, 2, 1}, {7, 3, 1, 1}, {3, 3, 0, 3}, {0, 3, 0, 0}, {-1e-8f, 360, 0, 1e-8f},
        {3.5f, 2, 1.5f, 0.5f}, {5, 2, 1, 1}, {4, 2, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong(" << c.t << ", " << c.length << ")";
    }
    EXPECT_EQ(Mathf::Repeat(5, 0), 0);
}

TEST(Mathf, InterpolationAndMoveTowards) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625, which float holds exactly.
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 2), 4);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 3), 1) << "no overshoot";
    EXPECT_EQ(Mathf::Max({1.0f, 5.0f, 3.0f}), 5);
    EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    // Mixed int and float arguments take the float form; all-int stays int.
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Mathf::Max(2, 2.5f), 2.5f);
    static_assert(std::is_same_v<decltype(Mathf::Max(3, 4)), int>);
    // The true magnitude is one more than an int can hold, so the result stops at INT_MAX.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    for (float target : {10.0f, -3.0f}) {
        // The velocity is passed by reference and carries the motion from one step to the next, so
        // it must live outside the loop.
        float value = 0, velocity = 0;
        // 300 steps of 1/60 make 5 seconds, twenty times the smoothing time, which leaves ample
        // time to settle.
        for (int i = 0; i < 300; ++i) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
            ASSERT_LE(std::fabs(value), std::fabs(target)) << "passed " << target << " at step " << i;
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(velocity, 0, 1e-2f);
    }
    float angle = 350, velocity = 0;
    angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
    EXPECT_GT(angle, 350) << "heads up through 360, not back down";
    float still = 0;
    EXPECT_EQ(Mathf::SmoothDamp(4, 8, still, 0.3f, 100, 0), 4) << "no time, no motion";
}

TEST(Mathf, RoundHalfToEven) {
    struct Case { float in; float out; };
    // Ties go to the even neighbour: 2.5 to 2 but 3.5 to 4, and likewise below zero.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                          {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, IntegerConversionsOfNonFiniteValuesGiveZero) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), 0);
    // One error for each of the three calls above. The count is read before the huge finite values
    // below, which are limited to the int range.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
}

TEST(Mathf, ConstantsSignAndApproximately) {
    EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // EXPECT_FLOAT_EQ allows 4 representable steps, and zero is one step from this value, so it
    // alone would accept zero.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-2), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0, 0));
    EXPECT_FLOAT_EQ(90 * Mathf::Deg2Rad, Mathf::PI / 2);
}

TEST(Mathf, PowersOfTwo) {
    struct Case { int in, next, closest; bool is; };
    // 3 and 6 lie midway between two powers and go up, to 4 and 8; 5 is nearer to 4. Zero and
    // negative input give 0.
    const Case cases[] = {{0, 0, 0, false}, {1, 1, 1, true}, {3, 4, 4, false}, {4, 4, 4, true},
                          {5, 8, 4, false}, {6, 8, 8, false}, {1000, 1024, 1024, false}, {-8, 0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.is) << c.in;
    }
}

}  // namespace
}  // namespace engine
