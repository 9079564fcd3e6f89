/*
 * Keeps an image as a buffer of 32-bit pixels and moves it in and out as colours, blocks, render
 * target reads and PNG or JPEG bytes. The pixel setters and ReadPixels pass each colour through
 * Stored, which makes RGB24 pixels opaque; LoadImage instead picks the format from the decoded
 * channels. Single reads bring their indices into range with WrapIndex, while block calls demand a
 * range inside the texture. Rows run bottom-up here and top-down in images, so encoding and
 * decoding both flip them.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/io/ImageCodec.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    if (width < 1 || height < 1) {
        Debug::LogError("Texture2D: width and height must be at least 1 (got " + std::to_string(width) + " x " +
                        std::to_string(height) + ")");
        // The buffer stays empty, the state that GetPixel32, GetPixelBilinear and the encoders
        // test for.
        return;
    }
    pixels_.Reset(width, height, Stored(Color32{}));
}

Color32 Texture2D::Stored(Color32 c) const {
    if (format_ == TextureFormat::RGB24) c.a = 255;
    return c;
}

int Texture2D::WrapIndex(int i, int size) const {
    // An empty texture has no valid index; leaving here avoids a remainder by zero below.
    if (size <= 0) return 0;
    switch (wrapMode) {
        case TextureWrapMode::Clamp: return std::clamp(i, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // One period is the image forward and then backward. With size 4, index 5 gives m = 5
            // and reads 8 - 1 - 5 = 2; index -1 gives m = 7 and reads 0.
            const int period = 2 * size;
            int m = ((i % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        // C++ remainders keep the sign of a negative index, hence the added size: with size 4, -1
        // becomes 3.
        default: return ((i % size) + size) % size;
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    return pixels_.Get(WrapIndex(x, width()), WrapIndex(y, height()));
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }

void Texture2D::SetPixel(int x, int y, const Color& color) { pixels_.Set(x, y, Stored(color)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Infinite and NaN coordinates stop here, because converting them to int below would be
    // undefined.
    if (pixels_.empty() || !std::isfinite(u) || !std::isfinite(v)) return {};
    // Pixel centres lie at halves, hence the 0.5. At width 4, u = 0.5 gives fx = 1.5 and mixes
    // pixels 1 and 2 equally; u = 0 gives fx = -0.5, so pixel -1 takes part and wrapMode decides
    // what it reads.
    const float fx = u * width() - 0.5f, fy = v * height() - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.data().size());
    for (Color32 c : pixels_.data()) out.push_back(c);
    return out;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (blockWidth < 0 || blockHeight < 0 || x < 0 || y < 0 || x + blockWidth > width() || y + blockHeight > height()) {
        Debug::LogError("Texture2D.GetPixels: the block lies outside the texture", this);
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int py = y; py < y + blockHeight; ++py)
        for (int px = x; px < x + blockWidth; ++px) out.push_back(pixels_.Get(px, py));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return pixels_.data(); }

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width(), height(), colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (blockWidth < 0 || blockHeight < 0 || x < 0 || y < 0 || x + blockWidth > width() || y + blockHeight > height()) {
        Debug::LogError("Texture2D.SetPixels: the block lies outside the texture", this);
        return;
    }
    // Tested before the first write, so a wrong array leaves the block unchanged.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Debug::LogError("Texture2D.SetPixels: the array size does not match the block", this);
        return;
    }
    // One running index reads the array in the order GetPixels writes it: left to right, bottom
    // row of the block first.
    size_t i = 0;
    for (int py = y; py < y + blockHeight; ++py)
        for (int px = x; px < x + blockWidth; ++px) pixels_.Set(px, py, Stored(colors[i++]));
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.data().size()) {
        Debug::LogError("Texture2D.SetPixels32: the array size does not match the texture", this);
        return;
    }
    auto& data = pixels_.data();
    for (size_t i = 0; i < colors.size(); ++i) data[i] = Stored(colors[i]);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    const RenderTexture* target = RenderTexture::active().get();
    // The screen is drawn on demand: reading it is what makes a frame's picture.
    const PixelBuffer& from = target ? target->pixels() : RenderSystem::Current().ScreenPixels();
    // The corner is floored and the size truncated: x = 2.7 with width 3.9 reads columns 2, 3 and
    // 4.
    const int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    const int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
    bool clipped = false;
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            // Clipping is decided pixel by pixel, but the error is logged once, after the loops.
            if (!from.Contains(sx + x, sy + y) || !pixels_.Contains(destX + x, destY + y)) {
                clipped = true;
                continue;
            }
            pixels_.Set(destX + x, destY + y, Stored(from.Get(sx + x, sy + y)));
        }
    }
    if (clipped) Debug::LogError("Texture2D.ReadPixels: reading pixels out of bounds; the outside part was skipped", this);
}

void Texture2D::Apply(bool, bool) { ++applyCount_; }

namespace {
// Textures run bottom-up, images top-down.
Bitmap ToImage(const PixelBuffer& pixels, int channels) {
    Bitmap img;
    img.width = pixels.width();
    img.height = pixels.height();
    img.channels = channels;
    img.pixels.reserve(pixels.data().size() * static_cast<size_t>(channels));
    // With height 3 the rows go out as y = 2, 1, 0, packed without padding.
    for (int y = img.height - 1; y >= 0; --y) {
        for (int x = 0; x < img.width; ++x) {
            Color32 c = pixels.Get(x, y);
            img.pixels.push_back(c.r);
            img.pixels.push_back(c.g);
            img.pixels.push_back(c.b);
            if (channels == 4) img.pixels.push_back(c.a);
        }
    }
    return img;
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (pixels_.empty()) {
        Debug::LogError("Texture2D.EncodeToPNG: the texture is empty", this);
        return {};
    }
    return ImageCodec::EncodePng(ToImage(pixels_, format_ == TextureFormat::RGB24 ? 3 : 4));
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (pixels_.empty()) {
        Debug::LogError("Texture2D.EncodeToJPG: the texture is empty", this);
        return {};
    }
    return ImageCodec::EncodeJpeg(ToImage(pixels_, 3), quality);
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool, int64_t maxPixels) {
    // Decoding ends in a local bitmap before any member changes, which is what keeps the old
    // picture on failure.
    std::optional<Bitmap> img = ImageCodec::Decode(data, 0, maxPixels);
    if (!img || !img->IsValid()) {
        Debug::LogError("Texture2D.LoadImage: the bytes are not a PNG or JPEG image", this);
        return false;
    }
    format_ = img->channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    // Kept in a member because img ends with this call.
    decoded_ = img->lease;
    pixels_.Reset(img->width, img->height);
    const size_t ch = static_cast<size_t>(img->channels);
    for (int row = 0; row < img->height; ++row) {
        // Image row 0 is the top row: with height 3 it lands at y = 2.
        const int y = img->height - 1 - row;
        for (int x = 0; x < img->width; ++x) {
            // The offset counts bytes: row 1, x = 2 in a three-channel image 4 wide starts at (4 +
            // 2) * 3 = 18.
            const uint8_t* p = &img->pixels[(static_cast<size_t>(row) * img->width + x) * ch];
            pixels_.Set(x, y, Color32(p[0], p[1], p[2], ch == 4 ? p[3] : 255));
        }
    }
    return true;
}

const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    // The returned reference names this pointer itself, so a reference taken earlier also shows a
    // texture made again later.
    static std::shared_ptr<Texture2D> black;
    // Made again should someone have destroyed it: every holder keeps seeing a live picture.
    if (!IsAlive(black)) {
        black = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        black->set_name("black");
        // The constructor leaves RGBA32 pixels with alpha 0, so opaque black has to be written.
        for (auto& p : black->pixels_.data()) p = Color32(0, 0, 0, 255);
    }
    return black;
}

}  // namespace engine
