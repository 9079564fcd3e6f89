/*
 * Compares easing curves with fixed reference numbers. One table supplies three inner samples per
 * curve, and a single loop evaluates each entry and its two ends. Separate tests cover the
 * optional shape parameters, which come after the progress argument, and progress outside 0 to 1
 * or not a number.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/tween/Ease.h"

namespace engine {
namespace {

struct Golden {
    Ease ease;
    std::array<float, 3> at;  // at 0.25, 0.5, 0.75
};

// Values of the closed forms of each curve, worked out apart from this code.
const Golden kGoldens[] = {
    {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
};

TEST(Ease, EveryCurveMatchesItsGoldenValuesAndPinsItsEnds) {
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(static_cast<int>(g.ease));
        // The ends are compared exactly, not within a tolerance, so that an eased value starts and
        // finishes precisely on its limits.
        EXPECT_EQ(EvaluateEase(g.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(g.ease, 1.0f), 1.0f);
        // The references are rounded to six decimals, and the tolerance of 1e-5 leaves room for
        // that and for float error.
        EXPECT_NEAR(EvaluateEase(g.ease, 0.25f), g.at[0], 1e-5f);
        EXPECT_NEAR(EvaluateEase(g.ease, 0.5f), g.at[1], 1e-5f);
        EXPECT_NEAR(EvaluateEase(g.ease, 0.75f), g.at[2], 1e-5f);
    }
}

// With overshoot 0, OutBack at 0.25 is 1 - 0.75^3 = 0.578125. For the elastic case the usual
// formula gives 1 + 2 * 2^-2.5 * sin(150 degrees) = 1.176777. That formula takes asin(1 /
// amplitude), which has no real value for an amplitude below 1, hence the floor at 1.
TEST(Ease, OvershootAmplitudeAndPeriodShapeTheCurves) {
    // No overshoot leaves a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.25f, 0.0f), 0.578125f, 1e-5f);
    // Amplitude 2, period 0.5: the ringing is twice as wide and still ends on 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1.176777f, 1e-5f);
    EXPECT_EQ(EvaluateEase(Ease::OutElastic, 1.0f, 2.0f, 0.5f), 1.0f);
    // An amplitude below 1 counts as 1.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.25f, 0.2f), EvaluateEase(Ease::OutElastic, 0.25f, 1.0f));
}

// OutBack and InElastic swing beyond their limits, so evaluating them outside the range would not
// land on 0 or 1 by itself. NaN needs its own check because comparisons with it are false, which
// lets it slip through a simple clamp; it counts as 0.
TEST(Ease, OutOfRangeAndNaNProgressAreClampedToTheEnds) {
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InElastic, 2.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease::InQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace engine
