/*
 * Checks Texture2D's encoding and decoding, pixel access, wrap modes and refusal of bad input, and
 * then the sprites cut from a texture. The round trips write known pixels, encode them, load the
 * bytes into a second texture and compare the two. PNG must match exactly, while JPEG only has to
 * stay close. Textures keep their bottom row first and images their top row first, so the PNG test
 * also looks at the decoded image itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class TextureTest : public ::testing::Test {
public:
    testing::World world;
};

// Distinct in every channel, with a corner marker, so a flip or a channel swap shows.
Color32 Pattern(int x, int y) {
    // The casts keep the low eight bits: at (12, 6) red is 450, stored as 194. Alpha goes from 255
    // down to 171, so lost transparency shows as well.
    return Color32(static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 53), static_cast<uint8_t>(x ^ y),
                   static_cast<uint8_t>(255 - x * 7));
}

TEST_F(TextureTest, PngRoundTripIsExactAndKeepsTheBottomRowFirst) {
    Texture2D tex(13, 7, TextureFormat::RGBA32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) tex.SetPixel(x, y, Pattern(x, y));
    std::vector<uint8_t> png = tex.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // Images run top-down: texture row 0 must be the image's last row.
    std::optional<Bitmap> img = ImageCodec::Decode(png);
    ASSERT_TRUE(img);
    // Skips six of the seven rows, each 13 pixels of four bytes.
    const uint8_t* lastRowFirst = &img->pixels[static_cast<size_t>(6) * 13 * 4];
    EXPECT_EQ(Color32(lastRowFirst[0], lastRowFirst[1], lastRowFirst[2], lastRowFirst[3]), Pattern(0, 0));

    // Starts with another size and format, so the checks show that loading replaces both.
    Texture2D back(2, 2, TextureFormat::RGB24);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 13);
    EXPECT_EQ(back.height(), 7);
    EXPECT_EQ(back.format(), TextureFormat::RGBA32);
    EXPECT_EQ(back.GetPixels32(), tex.GetPixels32());
}

TEST_F(TextureTest, JpegRoundTripStaysWithinTolerance) {
    // Smooth gradients: JPEG's block transform keeps them close.
    Texture2D tex(64, 32, TextureFormat::RGB24, false);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            tex.SetPixel(x, y, Color(x / 63.0f, y / 31.0f, 0.5f, 1.0f));
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(tex.EncodeToJPG(95)));
    ASSERT_EQ(back.width(), 64);
    EXPECT_EQ(back.format(), TextureFormat::RGB24);
    int worst = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 a = tex.GetPixel32(x, y), b = back.GetPixel32(x, y);
            // The bytes are widened to int before the subtraction, so a negative difference is not
            // wrapped.
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            EXPECT_EQ(b.a, 255);
        }
    }
    EXPECT_LE(worst, 8);
}

TEST_F(TextureTest, BadBytesLeaveTheTextureAsItWas) {
    Texture2D tex(3, 3);
    tex.SetPixel(1, 1, Color::red());
    // Starts like a PNG but breaks off into nonsense, so checking the first four bytes alone is
    // not enough to refuse it.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(tex.LoadImage(junk));
    EXPECT_TRUE(world.log().Contains("Texture2D.LoadImage", LogType::Error));
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.GetPixel(1, 1), Color::red());
}

TEST_F(TextureTest, FormatsWrapModesAndBlocks) {
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    EXPECT_EQ(rgb.GetPixel(0, 0), Color(1, 0, 0, 1)) << "RGB24 stores no alpha";
    EXPECT_EQ(rgb.GetPixel(1, 1), Color::black());

    Texture2D tex(4, 1);
    // Each pixel's red is its own column number, so the value read tells which column was used.
    for (int x = 0; x < 4; ++x) tex.SetPixel(x, 0, Color32(static_cast<uint8_t>(x), 0, 0, 255));
    struct Case { TextureWrapMode mode; int x; int expected; };
    // With four columns, Repeat takes 5 to 1 and -1 to 3. Mirror repeats the edge pixel as it
    // turns back, so 4 reads column 3 and -1 reads column 0.
    const Case cases[] = {{TextureWrapMode::Repeat, 5, 1}, {TextureWrapMode::Repeat, -1, 3},
                          {TextureWrapMode::Clamp, 9, 3},  {TextureWrapMode::Clamp, -4, 0},
                          {TextureWrapMode::Mirror, 4, 3}, {TextureWrapMode::Mirror, -1, 0}};
    for (const Case& c : cases) {
        tex.wrapMode = c.mode;
        EXPECT_EQ(tex.GetPixel32(c.x, 0).r, c.expected) << "x " << c.x << " mode " << static_cast<int>(c.mode);
    }

    // In the sample below, 0.5 of four pixels is position 2.0, midway between the centres at 1.5
    // and 2.5, so reds 1 and 2 blend to 1.5.
    tex.wrapMode = TextureWrapMode::Clamp;
    // Half-way between the centres of pixels 1 and 2.
    EXPECT_NEAR(tex.GetPixelBilinear(0.5f, 0.5f).r, 1.5f / 255.0f, 1e-4f);

    tex.SetPixels(1, 0, 2, 1, {Color::white(), Color::white()});
    EXPECT_EQ(tex.GetPixels(0, 0, 4, 1)[2], Color::white());
    // One colour for four pixels is refused as a whole; pixel 1 is still white at the end.
    tex.SetPixels({Color::red()});
    EXPECT_TRUE(world.log().Contains("array size", LogType::Error));
    // The block would need column 4, which does not exist, so nothing is returned, not even column
    // 3.
    EXPECT_TRUE(tex.GetPixels(3, 0, 2, 1).empty());
    EXPECT_EQ(tex.GetPixel(1, 0), Color::white());
}

TEST_F(TextureTest, SpritesCoverPartOfATexture) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), tex);
    // The pivot is given as a fraction of the rect and read back in pixels: half of 64 by 32.
    EXPECT_EQ(sprite->pivot(), Vector2(32, 16));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);

    // 40 + 32 is 72, past the texture's width of 64.
    EXPECT_FALSE(Sprite::Create(tex, Rect(40, 0, 32, 32), {0, 0}));
    EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0, 0}));
    EXPECT_EQ(world.log().Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace engine
