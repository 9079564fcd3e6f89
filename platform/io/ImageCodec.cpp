#include "platform/io/ImageCodec.h"

// libjpeg's header needs size_t and FILE declared first.
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/core/Debug.h"

namespace engine {
namespace {

std::atomic<int64_t> maxPixels{ImageCodec::kDefaultMaxPixels};

bool IsPng(std::span<const uint8_t> b) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= sizeof kSignature && std::memcmp(b.data(), kSignature, sizeof kSignature) == 0;
}

bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

bool CheckEncodable(const Bitmap& image, const char* operation) {
    if (image.IsValid()) return true;
    Debug::LogError(std::string("ImageCodec.") + operation + ": the image is empty or its pixel buffer (" +
                    std::to_string(image.pixels.size()) + " bytes) does not match " + std::to_string(image.width) +
                    " x " + std::to_string(image.height) + " x " + std::to_string(image.channels));
    return false;
}

// Checked before a byte of pixel data is decoded: a small compressed file can claim a huge
// picture, and the caller would pay for all of it. `cap` is the caller's pixel limit, 0 for
// the app's. The image's share of the budget counts four bytes a pixel, what it takes as a
// texture, whatever its channels.
bool Admit(uint64_t width, uint64_t height, int64_t cap, ImageBudget::Lease& lease) {
    const int64_t limit = cap > 0 ? std::min(cap, maxPixels.load(std::memory_order_relaxed))
                                  : maxPixels.load(std::memory_order_relaxed);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX ||
        static_cast<int64_t>(width * height) > limit) {
        Debug::LogError("ImageCodec.Decode: refusing an image of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels (the limit is " + std::to_string(limit) + " pixels)");
        return false;
    }
    lease = ImageBudget::TryReserve(static_cast<int64_t>(width * height) * 4);
    return lease != nullptr;
}

// Both decoders give the image's own layout (RGBA when it has alpha, else RGB); this makes
// the count the caller asked for, dropping alpha or adding an opaque one.
void ConvertChannels(Bitmap& image, int wanted) {
    if (image.channels == wanted) return;
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::vector<uint8_t> out(count * static_cast<size_t>(wanted));
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) out[i * wanted + c] = image.pixels[i * image.channels + c];
        if (wanted == 4) out[i * 4 + 3] = 255;
    }
    image.pixels = std::move(out);
    image.channels = wanted;
}

std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, int64_t cap) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Debug::LogError(std::string("ImageCodec.Decode: unreadable PNG header: ") + png.message);
        return std::nullopt;
    }
    Bitmap image;
    if (!Admit(png.width, png.height, cap, image.lease)) {
        png_image_free(&png);
        return std::nullopt;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.channels = (png.format & PNG_FORMAT_FLAG_ALPHA) ? 4 : 3;
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        Debug::LogError(std::string("ImageCodec.Decode: corrupt PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// setjmp in the function that started the work. Everything those functions own lives here,
// in the caller's frame, so the jump skips no destructor.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (damaged data libjpeg works around) are not printed: libjpeg would write them to
// stderr, outside the log.
void OnJpegMessage(j_common_ptr) {}

JpegErrors* InitErrors(JpegErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.output_message = OnJpegMessage;
    errors.message[0] = '\0';
    return &errors;
}

struct JpegRead {
    jpeg_decompress_struct info;
    JpegErrors errors;
    Bitmap image;
    bool refused = false;  // the size check said why
};

bool ReadJpeg(JpegRead& r, std::span<const uint8_t> bytes, int64_t cap) {
    r.info.err = &InitErrors(r.errors)->manager;
    jpeg_create_decompress(&r.info);
    if (setjmp(r.errors.jump)) {
        jpeg_destroy_decompress(&r.info);
        return false;
    }
    jpeg_mem_src(&r.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&r.info, TRUE);
    if (!Admit(r.info.image_width, r.info.image_height, cap, r.image.lease)) {
        r.refused = true;
        jpeg_destroy_decompress(&r.info);
        return false;
    }
    r.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&r.info);
    r.image.width = static_cast<int>(r.info.output_width);
    r.image.height = static_cast<int>(r.info.output_height);
    r.image.channels = 3;
    const size_t stride = static_cast<size_t>(r.image.width) * 3;
    r.image.pixels.resize(stride * static_cast<size_t>(r.image.height));
    while (r.info.output_scanline < r.info.output_height) {
        JSAMPROW row = r.image.pixels.data() + stride * r.info.output_scanline;
        jpeg_read_scanlines(&r.info, &row, 1);
    }
    jpeg_finish_decompress(&r.info);
    jpeg_destroy_decompress(&r.info);
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::span<const uint8_t> bytes, int64_t cap) {
    JpegRead r{};
    if (!ReadJpeg(r, bytes, cap)) {
        if (!r.refused) Debug::LogError(std::string("ImageCodec.Decode: corrupt JPEG: ") + r.errors.message);
        return std::nullopt;
    }
    return std::move(r.image);
}

struct JpegWrite {
    jpeg_compress_struct info;
    JpegErrors errors;
    unsigned char* buffer = nullptr;  // libjpeg's, freed with free()
    unsigned long size = 0;
};

bool WriteJpeg(JpegWrite& w, const Bitmap& image, int quality) {
    w.info.err = &InitErrors(w.errors)->manager;
    jpeg_create_compress(&w.info);
    if (setjmp(w.errors.jump)) {
        jpeg_destroy_compress(&w.info);
        return false;
    }
    jpeg_mem_dest(&w.info, &w.buffer, &w.size);
    w.info.image_width = static_cast<JDIMENSION>(image.width);
    w.info.image_height = static_cast<JDIMENSION>(image.height);
    // JPEG keeps no alpha; this input space reads RGBA and skips the fourth byte.
    w.info.input_components = image.channels;
    w.info.in_color_space = image.channels == 4 ? JCS_EXT_RGBA : JCS_RGB;
    jpeg_set_defaults(&w.info);
    jpeg_set_quality(&w.info, quality, TRUE);
    jpeg_start_compress(&w.info, TRUE);
    const size_t stride = static_cast<size_t>(image.width) * static_cast<size_t>(image.channels);
    while (w.info.next_scanline < w.info.image_height) {
        // libjpeg's row type is not const, but compression only reads the rows.
        JSAMPROW row = const_cast<uint8_t*>(image.pixels.data()) + stride * w.info.next_scanline;
        jpeg_write_scanlines(&w.info, &row, 1);
    }
    jpeg_finish_compress(&w.info);
    jpeg_destroy_compress(&w.info);
    return true;
}

}  // namespace

void ImageCodec::SetMaxPixels(int64_t pixels) {
    if (pixels <= 0) {
        Debug::LogError("ImageCodec: the pixel limit must be positive, not " + std::to_string(pixels) +
                        "; keeping " + std::to_string(MaxPixels()));
        return;
    }
    maxPixels.store(pixels, std::memory_order_relaxed);
}

int64_t ImageCodec::MaxPixels() { return maxPixels.load(std::memory_order_relaxed); }

std::optional<Bitmap> ImageCodec::Decode(std::span<const uint8_t> bytes, int channels, int64_t maxPixels) {
    if (channels != 0 && channels != 3 && channels != 4) {
        Debug::LogError("ImageCodec.Decode: channels must be 0, 3 or 4, not " + std::to_string(channels));
        return std::nullopt;
    }
    std::optional<Bitmap> image;
    if (IsPng(bytes)) {
        image = DecodePng(bytes, maxPixels);
    } else if (IsJpeg(bytes)) {
        image = DecodeJpeg(bytes, maxPixels);
    } else {
        Debug::LogError("ImageCodec.Decode: the " + std::to_string(bytes.size()) + " bytes are not a PNG or JPEG image");
    }
    if (image && channels != 0) ConvertChannels(*image, channels);
    return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Bitmap& image) {
    if (!CheckEncodable(image, "EncodePng")) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> out;
    // The first call only measures; the second writes into a buffer of that size.
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr);
    if (ok) {
        out.resize(size);
        ok = png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr);
        out.resize(size);
    }
    if (!ok) {
        Debug::LogError(std::string("ImageCodec.EncodePng: the encoder failed: ") + png.message);
        png_image_free(&png);
        return {};
    }
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Bitmap& image, int quality) {
    if (!CheckEncodable(image, "EncodeJpeg")) return {};
    if (quality < 1 || quality > 100) {
        Debug::LogWarning("ImageCodec.EncodeJpeg: quality " + std::to_string(quality) + " clamped to 1..100");
        quality = quality < 1 ? 1 : 100;
    }
    JpegWrite w{};
    const bool ok = WriteJpeg(w, image, quality);
    std::vector<uint8_t> out;
    if (ok) out.assign(w.buffer, w.buffer + w.size);
    std::free(w.buffer);
    if (!ok) Debug::LogError(std::string("ImageCodec.EncodeJpeg: the encoder failed: ") + w.errors.message);
    return out;
}

}  // namespace engine
