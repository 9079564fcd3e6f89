#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The UI's glyphs, rasterised by FreeType from the DejaVu Sans faces into one 8-bit
// coverage image that drawing uploads as a texture. Glyphs are kept per code point, pixel
// size and weight; when the image fills up it starts afresh between frames.
class GlyphAtlas {
public:
    struct Glyph {
        float advance = 0;      // pixels to the next pen position
        int width = 0, height = 0;
        int left = 0, top = 0;  // bitmap offset from the pen: right, and up from the baseline
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 at the bitmap's top row
    };

    // Nothing, with `error` saying why, when FreeType or the font cannot be loaded.
    static std::unique_ptr<GlyphAtlas> Create(std::string& error);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Sizes are clamped to 1..256 pixels. A code point the font lacks gives its box glyph.
    const Glyph& Get(char32_t code, int pixelSize, bool bold);
    // Where the baseline sits below the top of a line, for a line of `pixelSize`.
    float Ascent(int pixelSize, bool bold);
    // Starts afresh when the image is mostly full; call between frames, never mid-frame.
    void Trim();

    int size() const { return kSize; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Grows whenever glyphs are added, so the texture is sent again only then.
    uint64_t version() const { return version_; }

private:
    static constexpr int kSize = 2048;
    GlyphAtlas() = default;
    void* Face(int pixelSize, bool bold);
    void Place(Glyph& g, const uint8_t* bitmap, int pitch);

    void* library_ = nullptr;
    void* faces_[2] = {nullptr, nullptr};
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine
