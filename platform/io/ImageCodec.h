#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/io/Bitmap.h"

namespace engine {

// PNG and JPEG, both ways, in memory. Bytes from a download or a file may be anything: a
// corrupt, truncated or unsupported image logs an error and gives nullopt (decode) or an
// empty buffer (encode); it never crashes. An image whose header claims more pixels than
// the limit, or more memory than the image budget has left (see ImageBudget), is refused
// before any of it is decoded.
class ImageCodec {
public:
    static constexpr int64_t kDefaultMaxPixels = int64_t{4096} * 4096;
    // The most pixels (width x height) a decoded image may have; a setting of the app. A
    // value that is not positive is refused with an error line.
    static void SetMaxPixels(int64_t pixels);
    static int64_t MaxPixels();

    // `channels` 0 keeps the image's own: 4 when it has alpha, else 3 (grey becomes RGB);
    // 3 or 4 forces that many. `maxPixels` lowers the limit for this image (pictures from a
    // server get less than the game's own); 0 keeps the app's.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes, int channels = 0, int64_t maxPixels = 0);
    static std::vector<uint8_t> EncodePng(const Bitmap& image);
    // `quality` 1..100; values outside are clamped with a warning. JPEG stores no alpha.
    static std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality);
};

}  // namespace engine
