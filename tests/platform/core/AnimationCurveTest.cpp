/*
 * Checks how a curve is evaluated between, at and beyond its keys, how tangents bend a segment,
 * and how keys are kept in time order. Outside its keys a curve holds the nearest end value, and
 * with no keys it gives 0. The last test opens a LogCapture because a bad index is logged and
 * answered with a default key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Debug.h"

namespace engine {
namespace {

TEST(AnimationCurve, PresetsAtKeysMidpointsAndOutside) {
    struct Case { const char* name; AnimationCurve curve; float t, expected; };
    // EaseInOut has flat ends, so it follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    const Case cases[] = {
        {"Linear start", AnimationCurve::Linear(0, 0, 2, 10), 0, 0},
        {"Linear quarter", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"Linear mid", AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
        {"Linear before", AnimationCurve::Linear(0, 0, 2, 10), -1, 0},
        {"Linear after", AnimationCurve::Linear(0, 0, 2, 10), 3, 10},
        {"EaseInOut mid", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"EaseInOut quarter is slow", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"EaseInOut shifted", AnimationCurve::EaseInOut(1, 10, 3, 20), 2, 15},
        {"Constant", AnimationCurve::Constant(0, 1, 3), 0.5f, 3},
        {"Empty", AnimationCurve(), 0.5f, 0},
        {"Single key", AnimationCurve{Keyframe(1, 7)}, -5, 7},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Flat ends but a steep start: the Hermite basis gives 0.125 * slope * span at the middle.
    AnimationCurve bump{Keyframe(0, 0, 0, 4), Keyframe(2, 0, 0, 0)};
    EXPECT_NEAR(bump.Evaluate(1), 0.125f * 4 * 2, 1e-5f);
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents turn the segment into a step: 1 is held up to the second key and 5 applies
    // exactly at it. Nothing is interpolated, so the checks are exact.
    AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, KeysStaySortedAndAddKeyRefusesDuplicates) {
    // Given out of order on purpose; the constructor sorts.
    AnimationCurve c{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(c[0].time, 0);
    // AddKey returns the index at which the key lands, or -1 when the time is taken. The old key
    // then stays, so c[1] is 10 and not 99.
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(3, 30), 3);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    ASSERT_EQ(c.length(), 4);
    EXPECT_EQ(c[1].value, 10);
    EXPECT_NEAR(c.Evaluate(1), 10, 1e-6f);

    LogCapture log;
    // One past the last of four keys.
    EXPECT_EQ(c[4].value, 0);
    EXPECT_TRUE(log.Contains("out of range", LogType::Error));
}

}  // namespace
}  // namespace engine
