// Asset ownership (the rule for every render asset: Texture2D, Sprite, Material, Mesh,
// RenderTexture): assets are engine::Object values owned through std::shared_ptr<T>.
// Components and other assets hold `std::shared_ptr<T>` fields; `IsAlive(ptr)` (AssetPtr.h)
// is the null check, false when nothing is assigned or the asset was destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Color32.h"
#include "platform/core/Rect.h"
#include "platform/io/ImageBudget.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace engine {

// A 2D image in memory whose pixels are real: set, read, encoded and decoded. Pixel (0, 0)
// is the lower-left corner; arrays run in rows from the bottom row up.
class Texture2D : public Texture {
public:
    // A size below 1 logs an error and gives an empty texture. Pixels start transparent
    // black (opaque black for RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    int width() const override { return pixels_.width(); }
    int height() const override { return pixels_.height(); }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Indices outside the texture wrap or clamp by wrapMode, as a lookup would.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the texture are ignored. RGB24 drops the alpha.
    void SetPixel(int x, int y, const Color& color);
    // Normalised coordinates, sampled between the four nearest pixel centres.
    Color GetPixelBilinear(float u, float v) const;

    std::vector<Color> GetPixels() const;
    // A block; the part outside the texture logs an error and gives an empty array.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> GetPixels32() const;
    // The array must hold width * height entries, else an error line and no change.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);

    // Copies `source` (pixels of the active render target: RenderTexture::active(), else the
    // screen) to (destX, destY) of this texture. The part outside either image is clipped
    // with an error line.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);
    // Uploads to the device on a real renderer; here it only counts, for tests and tools.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }

    std::vector<uint8_t> EncodeToPNG() const;
    // `quality` 1..100. JPEG stores no alpha.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    // Decodes PNG or JPEG bytes, replacing size, format (RGBA32 with alpha, else RGB24) and
    // pixels. Bytes that do not decode (or are refused: see ImageCodec::Decode, whose pixel
    // limit `maxPixels` lowers when not 0) log an error, return false and leave the texture
    // as it was. The texture holds the image's share of the decode budget while it lives.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false, int64_t maxPixels = 0);

    const PixelBuffer& pixels() const { return pixels_; }
    // For writers that fill every pixel at once (a video frame); counts as a change.
    std::vector<Color32>& MutablePixels() { return pixels_.data(); }

    // One shared 4 x 4 opaque black texture, shown where there is no picture yet (a video
    // before its first frame). Never write to it.
    static const std::shared_ptr<Texture2D>& blackTexture();

private:
    Color32 Stored(Color32 c) const;
    int WrapIndex(int i, int size) const;

    PixelBuffer pixels_;
    ImageBudget::Lease decoded_;
    TextureFormat format_;
    bool mipChain_;
    int applyCount_ = 0;
};

}  // namespace engine
