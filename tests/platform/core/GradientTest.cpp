/*
 * Checks how a gradient joins its color keys and its separate alpha keys into one color at a given
 * time. The tests set keys, sample with Evaluate and compare channel by channel within a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/Gradient.h"

namespace engine {
namespace {

void ExpectNearColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "r";
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "g";
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "b";
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "a";
}

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEnds) {
    Gradient g;
    // Given out of order on purpose: keys are sorted on the way in.
    g.SetKeys({{Color::red(), 0.75f}, {Color::green(), 0.25f}}, {{0, 1}, {1, 0}});
    struct Case { float t; Color expected; };
    // At 0.5, halfway from green at 0.25 to red at 0.75, red and green are both 0.5; alpha falls
    // from 1 to 0 over the full range.
    const Case cases[] = {
        {-1, {0, 1, 0, 1}},     {0.1f, {0, 1, 0, 0.9f}},  {0.25f, {0, 1, 0, 0.75f}},
        {0.5f, {0.5f, 0.5f, 0, 0.5f}}, {0.75f, {1, 0, 0, 0.25f}}, {0.9f, {1, 0, 0, 0.1f}},
        {2, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNearColor(g.Evaluate(c.t), c.expected);
    }
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.5f}, {Color::blue(), 1}}, {{1, 0.5f}, {0.2f, 1}});
    g.set_mode(GradientMode::Fixed);
    ExpectNearColor(g.Evaluate(0.2f), Color::red());
    ExpectNearColor(g.Evaluate(0.5f), Color::red());
    // Past the 0.5 keys the next ones apply: blue with alpha 0.2.
    ExpectNearColor(g.Evaluate(0.7f), {0, 0, 1, 0.2f});
}

TEST(Gradient, NoKeysIsOpaqueWhite) {
    Gradient g;
    ExpectNearColor(g.Evaluate(0.3f), Color::white());
    g.set_alphaKeys({{0.5f, 0}});
    ExpectNearColor(g.Evaluate(0.3f), {1, 1, 1, 0.5f});
}

}  // namespace
}  // namespace engine
