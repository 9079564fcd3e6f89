/*
 * Checks the random API in two ways: seeded, where InitState makes the draws repeat, and with a
 * fixed word source, where one chosen 32-bit word drives a draw to the exact end of its range. The
 * source is static state shared by the whole test program, so the fixture resets it after each
 * test. The sampling tests draw many values to see that ranges are filled and that points stay
 * inside their shapes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ResetSource(); }
    // With a fixed word, 0 lands on the bottom of a range and UINT32_MAX on its top.
    static void Constant(uint32_t word) {
        Random::SetSource([word] { return word; });
    }
};

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(Random::value());
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
        }
        return out;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, BoundsAtTheSourceExtremes) {
    Constant(0);
    EXPECT_EQ(Random::Range(3, 7), 3);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::Range(1.5f, 2.5f), 1.5f);

    Constant(UINT32_MAX);
    EXPECT_EQ(Random::Range(3, 7), 6) << "the int maximum is exclusive";
    EXPECT_EQ(Random::Range(-10, -9), -10);
    // The span INT_MAX - INT_MIN is 4294967295, so computing it in signed int would overflow.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Random::value(), 1.0f) << "value reaches 1";
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f) << "the float maximum is inclusive";
    // Reversed float bounds still work: the top word gives the second argument, although it is the
    // smaller one.
    EXPECT_EQ(Random::Range(2.0f, -2.0f), -2.0f);
    EXPECT_EQ(Random::Range(0, 1.5f), 1.5f) << "a mixed call is a float range";
    EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);

    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST_F(RandomTest, IntRangeCoversEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values -3 to 3 make seven, and 2000 draws leave a negligible chance of missing one.
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(RandomTest, GeometricSamplesStayInShape) {
    Random::InitState(1);
    float maxCircle = 0;
    for (int i = 0; i < 1000; ++i) {
        maxCircle = std::max(maxCircle, Random::insideUnitCircle().magnitude());
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_LE(maxCircle, 1.0f + 1e-6f);
    EXPECT_GT(maxCircle, 0.9f) << "samples reach out to the edge";
}

TEST_F(RandomTest, EmptySourceFallsBackToTheGenerator) {
    Random::SetSource(nullptr);
    Random::InitState(5);
    float a = Random::value();
    Random::InitState(5);
    EXPECT_EQ(Random::value(), a);
}

}  // namespace
}  // namespace engine
