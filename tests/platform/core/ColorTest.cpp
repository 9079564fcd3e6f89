/*
 * Checks colour conversions and arithmetic: RGB to HSV and back, blending, brightness, and the
 * step between float channels and bytes. Float results go through ExpectNearColor, which names the
 * channel that is off, while Color32 values are compared exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Color.h"
#include "platform/core/Color32.h"

namespace engine {
namespace {

void ExpectNearColor(const Color& actual, const Color& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tol) << "r";
    EXPECT_NEAR(actual.g, expected.g, tol) << "g";
    EXPECT_NEAR(actual.b, expected.b, tol) << "b";
    EXPECT_NEAR(actual.a, expected.a, tol) << "a";
}

TEST(Color, HsvRoundTrip) {
    struct Case { Color rgb; float h, s, v; };
    // Rows are used in both directions. For (0.2, 0.4, 0.8) the spread is 0.6, so saturation is
    // 0.6 / 0.8 = 0.75 and hue is (4 - 0.2 / 0.6) / 6 = 0.6111. Greys have no hue and report 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color::magenta(), 5.0f / 6, 1, 1},
        {Color::gray(), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
        {{0.5f, 0.25f, 0.25f}, 0, 0.5f, 0.5f},
        {{0.2f, 0.4f, 0.8f}, 0.6111111f, 0.75f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
        // -1 is outside the valid range, so an output left unwritten fails the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
        ExpectNearColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    // Hue is a circle: 1 is red again, like 0. Values above 1 are kept unless the last argument is
    // false, which clamps them.
    ExpectNearColor(Color::HSVToRGB(1, 1, 1), Color::red());
    ExpectNearColor(Color::HSVToRGB(0, 0, 2), {2, 2, 2, 1});
    ExpectNearColor(Color::HSVToRGB(0, 0, 2, false), Color::white());
}

TEST(Color, LerpOperatorsAndGrayscale) {
    ExpectNearColor(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1});
    // Lerp clamps the factor 3 to 1; LerpUnclamped below runs past the end, in alpha too.
    ExpectNearColor(Color::Lerp(Color::clear(), Color::white(), 3), Color::white());
    ExpectNearColor(Color::LerpUnclamped(Color::clear(), Color::white(), 2), {2, 2, 2, 2});
    ExpectNearColor(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), {0.5f, 0.25f, 0.2f, 0.5f});
    EXPECT_NEAR(Color::white().grayscale(), 1, 1e-6f);
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
    EXPECT_EQ(Color::grey(), Color::gray());
}

TEST(Color32, ConvertsRoundingToNearestAndClamping) {
    // 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32(Color(0.5f, 0.2f, 1, 0)), Color32(128, 51, 255, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values out of range clamp to 0 or 255, and NaN becomes 0.
    EXPECT_EQ(Color32(Color(1.2f, -0.1f, nan, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    ExpectNearColor(Color32(255, 0, 128, 51), {1, 0, 128.0f / 255, 0.2f});
    // The counter is an int because a uint8_t would wrap at 255 and the loop would not end.
    for (int i = 0; i < 256; ++i) {
        auto b = static_cast<uint8_t>(i);
        Color32 c(b, b, b, b);
        ASSERT_EQ(Color32(Color(c)), c) << i;
    }
}

}  // namespace
}  // namespace engine
