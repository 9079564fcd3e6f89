/*
 * Checks the screenshot picture helpers on real pixels: choosing a size, stamping a logo, blending
 * it, clipping it, scaling and copying. Tests build small textures of known colours, pass them
 * through one TextureUtility call and read pixels or sizes back. Pixel row 0 is the bottom of a
 * picture, so lower anchors give small y values. Each test or case sets up its World before using
 * textures or the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Screen.h"
#include "platform/testing/World.h"
#include "shell/screenshot/TextureUtility.h"

namespace game::MobileScreenshot {
namespace {

using engine::Color;
using engine::Screen;
using engine::Vector2;

// The screen shrinks by a factor that is a multiple of 0.05, rounded down so the result stays
// inside the target. For 2340x1080 the long side allows 1920 / 2340 = 0.82, which becomes 0.80 and
// gives 1872x864. For 2960x1440 a factor of 0.65 would give 1924, just too wide, so 0.60 gives
// 1776x864.
TEST(TextureUtility, FitsTheScreenIntoTheRequestedLongSideInStepsOfFivePercent) {
    struct Case {
        int w, h, fitW, fitH;
    };
    // 1280x720 stays as it is, so small screens are not enlarged. 2560x1080 at 0.75 would be
    // 1920x810, yet 808 is expected: the sides are rounded down a little further after the
    // scaling. The last case is portrait, where the 1920 limit applies to the height.
    const std::vector<Case> cases{
        {1920, 1080, 1920, 1080}, {1280, 720, 1280, 720}, {2340, 1080, 1872, 864},
        {2560, 1080, 1920, 808},  {2960, 1440, 1776, 864}, {1080, 2340, 864, 1872},
    };
    for (const Case& c : cases) {
        // A new World for each case means the log line checked below can only come from this
        // resolution.
        engine::testing::World world;
        Screen::SetResolution(c.w, c.h, true);
        const Vector2 fit = TextureUtility::GetFitScreenshotSize({1920, 1080});
        EXPECT_EQ(static_cast<int>(fit.x), c.fitW) << c.w << "x" << c.h;
        EXPECT_EQ(static_cast<int>(fit.y), c.fitH) << c.w << "x" << c.h;
        EXPECT_TRUE(world.log().Contains("Screen Size (" + std::to_string(c.w) + ", " + std::to_string(c.h) +
                                         "), Target Size (" + std::to_string(c.fitW) + ", " + std::to_string(c.fitH) + ")"));
    }
}

// The block of picture pixels the logo changed, as [x0, x1] x [y0, y1].
struct Block {
    // Both ends are inclusive. The start values are inverted, so the first changed pixel replaces
    // all four; if nothing changed, x1 and y1 stay -1 and no expected block can match.
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};

// Takes the smallest rectangle around the differing pixels. Both textures need the same size,
// because the loops run over the first one, and the logo colour must differ from the picture or
// its pixels go uncounted. A hole inside the rectangle would not show.
Block ChangedBlock(const engine::Texture2D& before, const engine::Texture2D& after) {
    Block b;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.GetPixel32(x, y) == after.GetPixel32(x, y)) continue;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

// Anchors count row by row from the upper left, 0 to 8. With a 100x40 logo on 1872x864, the right
// edge starts at 1872 - 100 = 1772, the centre at (1872 - 100) / 2 = 886 and (864 - 40) / 2 = 412,
// and the top row at 864 - 40 = 824.
TEST(TextureUtility, StampsTheLogoAtItsAnchor) {
    engine::testing::World world;
    auto picture = TextureUtility::CreateColorTexture(Color(0, 0, 1, 1), 1872, 864);
    auto logo = TextureUtility::CreateColorTexture(Color(1, 0, 0, 1), 100, 40);
    struct Case {
        int anchor, x0, x1, y0, y1;
    };
    const std::vector<Case> cases{
        {8, 1772, 1871, 0, 39},     // lower right
        {4, 886, 985, 412, 451},    // middle centre
        {0, 0, 99, 824, 863},       // upper left
        {12, 1772, 1871, 0, 39},    // past the last anchor: lower right
    };
    for (const Case& c : cases) {
        auto stamped = TextureUtility::CombineTexture(picture, logo, c.anchor);
        // A new texture must come back; if it were the source itself, the comparison below would
        // find no change.
        ASSERT_NE(stamped, picture);
        const Block b = ChangedBlock(*picture, *stamped);
        EXPECT_EQ(b.x0, c.x0) << c.anchor;
        EXPECT_EQ(b.x1, c.x1) << c.anchor;
        EXPECT_EQ(b.y0, c.y0) << c.anchor;
        EXPECT_EQ(b.y1, c.y1) << c.anchor;
        EXPECT_EQ(stamped->GetPixel32(c.x0, c.y0), engine::Color32(255, 0, 0, 255));
    }
    // This pixel lies inside the lower right block stamped above, so it would be red had the
    // stamping written into the source.
    EXPECT_EQ(picture->GetPixel32(1800, 10), engine::Color32(0, 0, 255, 255)) << "the source is left as it was";
    EXPECT_EQ(TextureUtility::CombineTexture(picture, nullptr, 8), picture) << "no logo: the source itself";
}

// The weight of a logo pixel is its own alpha times logoAlpha. At 0.5 the opaque red pixel mixes
// evenly with blue to (0.5, 0, 0.5), while the result keeps the picture's alpha of 0.5 in each
// case.
TEST(TextureUtility, LogoAlphaBlendsAndKeepsThePictureAlpha) {
    engine::testing::World world;
    auto picture = TextureUtility::CreateTexture(4, 4, engine::TextureFormat::RGBA32);
    picture->SetPixels(std::vector<Color>(16, Color(0, 0, 1, 0.5f)));
    auto logo = TextureUtility::CreateTexture(2, 1, engine::TextureFormat::RGBA32);
    // Red under zero alpha makes a mistake visible: copying the colour without its alpha would
    // turn this pixel red.
    logo->SetPixel(0, 0, Color(1, 0, 0, 0));  // transparent
    logo->SetPixel(1, 0, Color(1, 0, 0, 1));
    struct Case {
        float logoAlpha;
        Color transparentPixel, opaquePixel;
    };
    const std::vector<Case> cases{
        {1.0f, Color(0, 0, 1, 0.5f), Color(1, 0, 0, 0.5f)},
        {0.0f, Color(0, 0, 1, 0.5f), Color(0, 0, 1, 0.5f)},
        {0.5f, Color(0, 0, 1, 0.5f), Color(0.5f, 0, 0.5f, 0.5f)},
    };
    for (const Case& c : cases) {
        // Anchor 6 is the lower left, so the two logo pixels land on (0, 0) and (1, 0), the ones
        // read below.
        auto out = TextureUtility::CombineTexture(picture, logo, 6, c.logoAlpha);
        const Color t = out->GetPixel(0, 0), o = out->GetPixel(1, 0);
        // The tolerance covers 8-bit channels, which cannot hold 0.5 exactly: 128 / 255 is about
        // 0.502.
        EXPECT_NEAR(t.r, c.transparentPixel.r, 0.01f) << c.logoAlpha;
        EXPECT_NEAR(t.b, c.transparentPixel.b, 0.01f) << c.logoAlpha;
        EXPECT_NEAR(o.r, c.opaquePixel.r, 0.01f) << c.logoAlpha;
        EXPECT_NEAR(o.b, c.opaquePixel.b, 0.01f) << c.logoAlpha;
        EXPECT_NEAR(o.a, 0.5f, 0.01f) << c.logoAlpha;
    }
}

// A 12x6 logo on an 8x4 picture leaves no room at any anchor; centring alone would start it at (8
// - 12) / 2 = -2. The output keeps the picture's size, and two opposite corners are red because
// the logo covers everything.
TEST(TextureUtility, ALogoLargerThanThePictureIsClipped) {
    engine::testing::World world;
    auto picture = TextureUtility::CreateColorTexture(Color(0, 0, 1, 1), 8, 4);
    auto logo = TextureUtility::CreateColorTexture(Color(1, 0, 0, 1), 12, 6);
    for (int anchor : {0, 4, 8}) {
        auto out = TextureUtility::CombineTexture(picture, logo, anchor);
        ASSERT_EQ(out->width(), 8);
        EXPECT_EQ(out->GetPixel32(0, 0), engine::Color32(255, 0, 0, 255)) << anchor;
        EXPECT_EQ(out->GetPixel32(7, 3), engine::Color32(255, 0, 0, 255)) << anchor;
    }
}

TEST(TextureUtility, ScalesBilinearlyFromTheCornerAndMakesSizesFromVectors) {
    engine::testing::World world;
    auto source = TextureUtility::CreateTexture(2, 1);
    source->SetPixel(0, 0, Color(0, 0, 0, 1));
    source->SetPixel(1, 0, Color(1, 1, 1, 1));
    // Clamping keeps samples at the border on the edge pixel. A repeating mode could blend in the
    // opposite edge, and the outer columns must read as pure black and white.
    source->wrapMode = engine::TextureWrapMode::Clamp;
    auto scaled = TextureUtility::ScaleTexture(source, Vector2(640, 360));
    EXPECT_EQ(scaled->width(), 640);
    EXPECT_EQ(scaled->height(), 360);
    EXPECT_EQ(scaled->format(), engine::TextureFormat::RGB24);
    // One apply for the whole picture, not one per pixel or row.
    EXPECT_EQ(scaled->applyCount(), 1);
    // Sampling at x / width (not the pixel centre): the first column is the first pixel.
    EXPECT_NEAR(scaled->GetPixel(0, 0).r, 0.0f, 0.01f);
    // Column 320 samples at 320 / 640 = 0.5, midway between the black and the white pixel, hence
    // 0.5.
    EXPECT_NEAR(scaled->GetPixel(320, 0).r, 0.5f, 0.01f);
    EXPECT_NEAR(scaled->GetPixel(639, 0).r, 1.0f, 0.01f);

    // Fractional sizes are cut, not rounded: 2.9 by 3.9 gives 2 by 3, which makes (1, 2) the last
    // pixel.
    auto tiny = TextureUtility::CreateColorTexture(Color(0, 1, 0, 1), Vector2(2.9f, 3.9f));
    EXPECT_EQ(tiny->width(), 2);
    EXPECT_EQ(tiny->height(), 3);
    EXPECT_EQ(tiny->GetPixel32(1, 2), engine::Color32(0, 255, 0, 255));

    // The copy must be a separate texture with equal pixels, so that changing one leaves the other
    // alone.
    auto copy = TextureUtility::InstanceTexture(tiny);
    ASSERT_NE(copy, tiny);
    EXPECT_EQ(copy->GetPixels32(), tiny->GetPixels32());
    EXPECT_FALSE(copy->mipChain());
}

}  // namespace
}  // namespace game::MobileScreenshot
