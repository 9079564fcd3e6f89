#include "platform/io/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/Debug.h"

// The stb implementation is compiled into the system's libstb; only its headers are used here.

namespace engine {
namespace {

// Caps what a hostile header can make us allocate; far beyond any picture the game shows.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

bool IsPng(std::span<const uint8_t> b) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= sizeof kSignature && std::memcmp(b.data(), kSignature, sizeof kSignature) == 0;
}

bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

void AppendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown reason";
}

bool CheckEncodable(const Image& image, const char* operation) {
    if (image.IsValid()) return true;
    Debug::LogError(std::string("ImageCodec.") + operation + ": the image is empty or its pixel buffer (" +
                    std::to_string(image.pixels.size()) + " bytes) does not match " + std::to_string(image.width) +
                    " x " + std::to_string(image.height) + " x " + std::to_string(image.channels));
    return false;
}

}  // namespace

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> bytes, int channels) {
    if (channels != 0 && channels != 3 && channels != 4) {
        Debug::LogError("ImageCodec.Decode: channels must be 0, 3 or 4, not " + std::to_string(channels));
        return std::nullopt;
    }
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        Debug::LogError("ImageCodec.Decode: the " + std::to_string(bytes.size()) + " bytes are not a PNG or JPEG image");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        Debug::LogError("ImageCodec.Decode: the image data is too large");
        return std::nullopt;
    }
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, ownChannels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &ownChannels)) {
        Debug::LogError(std::string("ImageCodec.Decode: unreadable image header: ") + FailureReason());
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) {
        Debug::LogError("ImageCodec.Decode: refusing an image of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
        return std::nullopt;
    }
    const int wanted = channels != 0 ? channels : (ownChannels == 2 || ownChannels == 4 ? 4 : 3);
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &ownChannels, wanted), stbi_image_free);
    if (!pixels) {
        Debug::LogError(std::string("ImageCodec.Decode: corrupt image: ") + FailureReason());
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.channels = wanted;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(wanted);
    image.pixels.assign(pixels.get(), pixels.get() + count);
    return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Image& image) {
    if (!CheckEncodable(image, "EncodePng")) return {};
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(AppendToVector, &out, image.width, image.height, image.channels,
                                image.pixels.data(), image.width * image.channels)) {
        Debug::LogError("ImageCodec.EncodePng: the encoder failed");
        return {};
    }
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    if (!CheckEncodable(image, "EncodeJpeg")) return {};
    if (quality < 1 || quality > 100) {
        Debug::LogWarning("ImageCodec.EncodeJpeg: quality " + std::to_string(quality) + " clamped to 1..100");
        quality = quality < 1 ? 1 : 100;
    }
    std::vector<uint8_t> out;
    if (!stbi_write_jpg_to_func(AppendToVector, &out, image.width, image.height, image.channels,
                                image.pixels.data(), quality)) {
        Debug::LogError("ImageCodec.EncodeJpeg: the encoder failed");
        return {};
    }
    return out;
}

}  // namespace engine
