#include <gtest/gtest.h>

#include "platform/render/PixelBuffer.h"

namespace engine {
namespace {

const Color32 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255);

// A whole-buffer fill is only remembered; whatever comes after it must still see it.
TEST(PixelBuffer, DrawingAfterAWholeFillKeepsTheFillEverywhereElse) {
    PixelBuffer buffer(8, 4, kGreen);
    buffer.Set(1, 1, kBlue);
    buffer.Fill(kRed);
    EXPECT_EQ(buffer.Get(1, 1), kRed) << "the fill covers what was drawn before it";
    buffer.FillRect(2, 1, 3, 2, kBlue);
    buffer.Set(7, 3, kGreen);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inRect = x >= 2 && x < 5 && y >= 1 && y < 3;
            const Color32 want = inRect ? kBlue : (x == 7 && y == 3 ? kGreen : kRed);
            EXPECT_EQ(buffer.Get(x, y), want) << x << ", " << y;
            EXPECT_EQ(buffer.data()[static_cast<size_t>(x + 8 * y)], want) << x << ", " << y;
        }
}

TEST(PixelBuffer, ARectCoveringTheBufferFillsItAndOneOutsideChangesNothing) {
    PixelBuffer buffer(4, 4, kGreen);
    buffer.FillRect(-2, -2, 10, 10, kRed);
    const PixelBuffer& view = buffer;
    for (Color32 c : view.data()) EXPECT_EQ(c, kRed);
    buffer.FillRect(4, 0, 2, 2, kBlue);
    buffer.FillRect(0, 0, 0, 3, kBlue);
    for (Color32 c : view.data()) EXPECT_EQ(c, kRed);
    // A copy taken while the fill is still only remembered holds it too.
    buffer.Fill(kBlue);
    PixelBuffer copy = buffer;
    EXPECT_EQ(copy.data()[5], kBlue);
    buffer.Reset(2, 2, kGreen);
    EXPECT_EQ(buffer.Get(1, 1), kGreen) << "a reset drops the remembered fill";
}

}  // namespace
}  // namespace engine
