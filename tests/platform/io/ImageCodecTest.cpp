/*
 * Checks PNG and JPEG encoding and decoding, then how the decoder treats broken, oversized and
 * inconsistent pictures. Small generated bitmaps are encoded, the bytes are often cut or patched,
 * and Decode must give either a consistent picture or no value with one logged error. Two limits
 * shared by the process are covered: the pixels allowed in one picture and the memory held by all
 * decoded pictures together. Tests that change a limit must put it back, since others assert the
 * defaults.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/io/ImageBudget.h"
#include "platform/io/ImageCodec.h"

namespace engine {
namespace {

// Non-square, with every pixel distinct, so swapped axes or flipped rows show.
Bitmap Pattern(int width, int height, int channels) {
    Bitmap image{width, height, channels, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.pixels.push_back(static_cast<uint8_t>(c == 3 ? 255 - 20 * y : x * 23 + y * 41 + c * 67));
    return image;
}

// Smooth enough for JPEG to keep close.
Bitmap Gradient(int width, int height) {
    Bitmap image{width, height, 3, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Spreads 0 to 255 over the width, so width and height must each be at least 2 or the
            // division is by zero.
            image.pixels.push_back(static_cast<uint8_t>(x * 255 / (width - 1)));
            image.pixels.push_back(static_cast<uint8_t>(y * 255 / (height - 1)));
            image.pixels.push_back(128);
        }
    return image;
}

TEST(ImageCodec, PngRoundTripIsExactAndKeepsTopRowFirst) {
    for (int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        const Bitmap original = Pattern(7, 5, channels);
        const std::vector<uint8_t> png = ImageCodec::EncodePng(original);
        ASSERT_FALSE(png.empty());
        const auto decoded = ImageCodec::Decode(png);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, 7);
        EXPECT_EQ(decoded->height, 5);
        EXPECT_EQ(decoded->channels, channels);
        // PNG is lossless, so every byte must match, alpha included.
        EXPECT_EQ(decoded->pixels, original.pixels);
    }
}

TEST(ImageCodec, DecodeCanForceTheChannelCount) {
    const Bitmap rgb = Pattern(4, 3, 3);
    const auto rgba = ImageCodec::Decode(ImageCodec::EncodePng(rgb), 4);
    ASSERT_TRUE(rgba.has_value());
    ASSERT_EQ(rgba->channels, 4);
    // Twelve pixels (4 x 3): the same pixel starts at i * 4 in the result and at i * 3 in the
    // source.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(rgba->pixels[i * 4 + 0], rgb.pixels[i * 3 + 0]);
        // The source has no alpha, so the added channel must be opaque.
        EXPECT_EQ(rgba->pixels[i * 4 + 3], 255);
    }
    const auto dropped = ImageCodec::Decode(ImageCodec::EncodePng(Pattern(4, 3, 4)), 3);
    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(dropped->channels, 3);
    EXPECT_EQ(dropped->pixels.size(), 4u * 3u * 3u);
}

TEST(ImageCodec, JpegRoundTripStaysCloseAndQualityMatters) {
    const Bitmap original = Gradient(32, 24);
    const std::vector<uint8_t> best = ImageCodec::EncodeJpeg(original, 100);
    const std::vector<uint8_t> worst = ImageCodec::EncodeJpeg(original, 5);
    ASSERT_FALSE(best.empty());
    ASSERT_FALSE(worst.empty());
    // For the same picture, lower quality must give a smaller file, which shows that the setting
    // reaches the encoder.
    EXPECT_LT(worst.size(), best.size());

    const auto decoded = ImageCodec::Decode(best);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 32);
    ASSERT_EQ(decoded->height, 24);
    ASSERT_EQ(decoded->channels, 3);
    // JPEG is lossy, so the largest difference of any single sample is measured instead of
    // equality.
    int worstError = 0;
    for (size_t i = 0; i < original.pixels.size(); ++i)
        worstError = std::max(worstError, std::abs(int(decoded->pixels[i]) - int(original.pixels[i])));
    EXPECT_LE(worstError, 8);
}

TEST(ImageCodec, JpegDropsAlphaAndClampsQuality) {
    LogCapture capture;
    // Quality 0 is out of range but still encodes, with a warning. JPEG has no alpha, so four
    // channels come back as three.
    const auto decoded = ImageCodec::Decode(ImageCodec::EncodeJpeg(Pattern(8, 8, 4), 0));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->channels, 3);
    EXPECT_TRUE(capture.Contains("quality 0", LogType::Warning));
}

TEST(ImageCodec, CorruptOrForeignBytesAreAnErrorNotACrash) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(Pattern(16, 16, 3));
    const std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(Gradient(16, 16), 90);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. No pixel data follows.
    std::vector<uint8_t> hugeHeader(png.begin(), png.begin() + 33);
    // Claims 16384 x 8192 pixels.
    hugeHeader[16] = 0, hugeHeader[17] = 0, hugeHeader[18] = 0x40, hugeHeader[19] = 0;
    hugeHeader[20] = 0, hugeHeader[21] = 0, hugeHeader[22] = 0x20, hugeHeader[23] = 0;
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"bmp-like", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in half", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"png with a huge header", hugeHeader},
        {"jpeg markers only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count below belongs to one decode.
        LogCapture capture;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes).has_value());
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
    }
}

TEST(ImageCodec, DamagedPayloadNeverCrashes) {
    // Whether a decoder notices damaged compressed data varies; only a clean outcome is required.
    std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(Gradient(32, 32), 90);
    std::vector<uint8_t> png = ImageCodec::EncodePng(Pattern(32, 32, 4));
    for (auto* bytes : {&jpeg, &png}) {
        // Starts a third of the way in to leave the headers mostly alone, then flips bits in every
        // seventh byte.
        for (size_t i = bytes->size() / 3; i < bytes->size(); i += 7) (*bytes)[i] ^= 0x5A;
        LogCapture capture;
        const auto decoded = ImageCodec::Decode(*bytes);
        if (decoded) {
            EXPECT_TRUE(decoded->IsValid());
        } else {
            // Refusing is fine too, but it must be reported exactly once.
            EXPECT_EQ(capture.Count(LogType::Error), 1u);
        }
    }
    // Truncated JPEG data after a valid header.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
    LogCapture capture;
    const auto decoded = ImageCodec::Decode(cut);
    if (decoded) {
        EXPECT_TRUE(decoded->IsValid());
    }
}

// The PNG with its header changed to claim `width` x `height`, checksum mended.
std::vector<uint8_t> PngClaiming(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // PNG stores numbers high byte first: 4097 is written as 00 00 10 01.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers 4 type and 13 data bytes from offset 12, and is stored at 29. Left
    // stale, the decoder could refuse the file for its checksum and the size limit would go
    // untested.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));  // type and data of IHDR
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

// The JPEG with its frame header changed to claim `width` x `height`.
std::vector<uint8_t> JpegClaiming(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    // Scans from behind the two-byte start marker for a baseline (C0) or progressive (C2) frame
    // header. The bound keeps all four writes inside the buffer; if no header is found the bytes
    // come back unchanged.
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // After the marker come a 2-byte length and 1 byte of precision, then height before
            // width.
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8), jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8), jpeg[i + 8] = static_cast<uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

TEST(ImageCodec, PicturesOverThePixelLimitAreRefusedBeforeDecoding) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(Pattern(16, 16, 3));
    const std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(Gradient(16, 16), 90);
    // The cases are built around this limit: 4097 x 4096 is over it by a single column, 4096 x
    // 4096 meets it exactly.
    ASSERT_EQ(ImageCodec::MaxPixels(), 4096 * 4096);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool refused;
    };
    const std::vector<Case> cases = {
        // A few hundred bytes that would take 200 MB and more once decoded.
        {"png of 8192 x 8192", PngClaiming(png, 8192, 8192), true},
        {"png of 4097 x 4096", PngClaiming(png, 4097, 4096), true},
        {"jpeg of 8192 x 8192", JpegClaiming(jpeg, 8192, 8192), true},
        // At the limit the size is fine; the data it lacks is what is wrong.
        {"png of 4096 x 4096", PngClaiming(png, 4096, 4096), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes).has_value());
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
        // Every case fails with one error, so the message is what tells a refusal for size from a
        // failure over missing data.
        EXPECT_EQ(capture.Contains("refusing an image", LogType::Error), c.refused);
    }

    // 10 x 10 is exactly 100 pixels and must pass; the 16 x 16 picture has 256 and must not.
    ImageCodec::SetMaxPixels(100);
    EXPECT_TRUE(ImageCodec::Decode(ImageCodec::EncodePng(Pattern(10, 10, 3))).has_value());
    {
        LogCapture capture;
        EXPECT_FALSE(ImageCodec::Decode(png).has_value());
        EXPECT_TRUE(capture.Contains("the limit is 100 pixels", LogType::Error));
        // Zero is not accepted as a limit; the 100 stays in force.
        ImageCodec::SetMaxPixels(0);
        EXPECT_EQ(ImageCodec::MaxPixels(), 100);
    }
    // The limit outlives this test, and others decode pictures larger than 100 pixels.
    ImageCodec::SetMaxPixels(ImageCodec::kDefaultMaxPixels);
}

// Ten pictures of 4096 x 4096 from files of a few dozen kilobytes: each would take 64 MB.
TEST(ImageCodec, DecodedPicturesShareOneMemoryBudget) {
    ASSERT_EQ(ImageBudget::Bytes(), ImageBudget::kDefaultBytes);
    // The counts below assume an empty budget; a decoded picture still held elsewhere would change
    // them.
    ASSERT_EQ(ImageBudget::InUse(), 0);
    // A single flat value compresses to very little, while decoding counts as 4096 x 4096 x 4
    // bytes = 64 MB, though the picture has three channels.
    const Bitmap plain{.width = 4096, .height = 4096, .channels = 3, .pixels = std::vector<uint8_t>(4096 * 4096 * 3, 90)};
    const std::vector<uint8_t> png = ImageCodec::EncodePng(plain);
    ASSERT_LT(png.size(), 200'000u);

    LogCapture capture;
    std::vector<Bitmap> kept;
    for (int i = 0; i < 10; ++i)
        if (auto image = ImageCodec::Decode(png)) kept.push_back(std::move(*image));
    EXPECT_EQ(kept.size(), 4u);  // 4 x 64 MB fill the 256 MB
    EXPECT_LE(ImageBudget::InUse(), ImageBudget::Bytes());
    EXPECT_EQ(capture.Count(LogType::Error), 6u);
    EXPECT_TRUE(capture.Contains("refusing to decode an image of 64 MB", LogType::Error));

    // Copies share their original's part; the last one to go gives it back.
    Bitmap copy = kept.front();
    kept.erase(kept.begin());
    // Still four shares: the copy took no fifth one, and it keeps the first alive after its
    // original is erased.
    EXPECT_EQ(ImageBudget::InUse(), 4 * (int64_t{64} << 20));
    copy = Bitmap{};
    // Clearing the copy freed one share, so one more picture fits. It is a temporary and gives its
    // share back at the end of the statement.
    EXPECT_TRUE(ImageCodec::Decode(png).has_value());
    kept.clear();
    EXPECT_EQ(ImageBudget::InUse(), 0);

    // A caller's own lower limit, as pictures from a server get.
    capture.Clear();
    // 2048 x 2048 is 4194304 pixels, below the 16777216 of this file. The budget is empty by now,
    // so the pixel limit must be the cause.
    EXPECT_FALSE(ImageCodec::Decode(png, 0, int64_t{2048} * 2048).has_value());
    EXPECT_TRUE(capture.Contains("the limit is 4194304 pixels", LogType::Error));

    // A negative budget is not taken up; the default is what remains.
    ImageBudget::SetBytes(-1);
    EXPECT_EQ(ImageBudget::Bytes(), ImageBudget::kDefaultBytes);
}

TEST(ImageCodec, HostileJpegHeadersAreRefusedCleanly) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A Huffman table whose code counts (sixteen 0xFF) add up to far more than a table holds.
    std::vector<uint8_t> huffman = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00};
    // The length field 0x13 is 19: itself 2, the table number 1 and these 16 counts. They claim 16
    // x 255 = 4080 codes, where a table holds at most 256, and no code values follow.
    huffman.insert(huffman.end(), 16, 0xFF);
    const std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(Gradient(16, 16), 90);
    const std::vector<Case> cases = {
        {"huffman counts overflowing the table", huffman},
        {"zero width", JpegClaiming(jpeg, 0, 16)},
        {"header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes).has_value());
        // One error each, whether the table, the frame size or the missing data stops the decoder.
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
    }
}

TEST(ImageCodec, InconsistentImagesAreNotEncoded) {
    Bitmap shortBuffer = Pattern(4, 4, 3);
    // 4 x 4 x 3 needs 48 bytes; now there are 47.
    shortBuffer.pixels.pop_back();
    // An empty picture, a short buffer, and a two-channel picture whose 8 bytes do fit its size,
    // so that the channel count alone is at fault.
    const std::vector<Bitmap> bad = {Bitmap{}, shortBuffer, Bitmap{2, 2, 2, std::vector<uint8_t>(8)}};
    for (const Bitmap& image : bad) {
        LogCapture capture;
        EXPECT_TRUE(ImageCodec::EncodePng(image).empty());
        EXPECT_TRUE(ImageCodec::EncodeJpeg(image, 90).empty());
        // One from each encoder.
        EXPECT_EQ(capture.Count(LogType::Error), 2u);
    }
}

}  // namespace
}  // namespace engine
