/*
 * Rasterises glyphs on first request and packs them left to right in rows of one square image. Get
 * returns the cached glyph or loads it through Face and hands the bitmap to Place, which copies
 * the ink, fills in the texture coordinates and raises the version. Both weights share the image
 * and the pen position. Trim forgets every glyph at once, so references from Get and coordinates
 * copied from them are valid only until it clears the image.
 */
#include "platform/render/gl/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

const char* const kFaces[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
const char* const kFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                "/usr/local/share/fonts/"};

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Create(std::string& error) {
    auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType did not start";
        return nullptr;
    }
    // Stored before the faces load, so that an early return below lets the destructor release
    // FreeType and any face already opened.
    atlas->library_ = library;
    for (int weight = 0; weight < 2; ++weight) {
        for (const char* folder : kFolders) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, (std::string(folder) + kFaces[weight]).c_str(), 0, &face) == 0) {
                atlas->faces_[weight] = face;
                break;
            }
        }
        // Both weights are required, because Face uses the stored pointer without checking it.
        if (!atlas->faces_[weight]) {
            error = std::string("the font ") + kFaces[weight] + " was not found (is fonts-dejavu-core installed?)";
            return nullptr;
        }
    }
    atlas->pixels_.assign(static_cast<size_t>(kSize) * kSize, 0);
    return atlas;
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go first: closing the library also destroys the faces it still owns, and they would
    // then be freed twice.
    for (void* f : faces_)
        if (f) FT_Done_Face(static_cast<FT_Face>(f));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void* GlyphAtlas::Face(int pixelSize, bool bold) {
    auto face = static_cast<FT_Face>(faces_[bold ? 1 : 0]);
    if (face->size->metrics.y_ppem != pixelSize) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    return face;
}

float GlyphAtlas::Ascent(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto face = static_cast<FT_Face>(Face(pixelSize, bold));
    // The face's ascender and descender spread over the line, so the ink sits in its middle.
    const float asc = static_cast<float>(face->ascender), desc = static_cast<float>(-face->descender);
    // Font units cancel out: ascender 1900 and descender -500 at 24 pixels give 24 * 1900 / 2400 =
    // 19. The lower bound of 1 prevents a division by zero.
    return static_cast<float>(pixelSize) * asc / std::max(asc + desc, 1.0f);
}

void GlyphAtlas::Place(Glyph& g, const uint8_t* bitmap, int pitch) {
    if (g.width <= 0 || g.height <= 0) return;
    // One empty pixel is kept around glyphs so that filtering does not pick up a neighbour. At
    // penX_ 2040 a glyph 10 wide needs 2051 of 2048, so it starts a new row below the tallest
    // glyph of this one.
    if (penX_ + g.width + 1 > kSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + g.height + 1 > kSize) {
        // Full until the next Trim: the glyph keeps its metrics and shows no ink.
        g.width = g.height = 0;
        return;
    }
    for (int row = 0; row < g.height; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(penY_ + row) * kSize + penX_], bitmap + row * pitch,
                    static_cast<size_t>(g.width));
    const float s = static_cast<float>(kSize);
    g.u0 = static_cast<float>(penX_) / s;
    g.v0 = static_cast<float>(penY_) / s;
    g.u1 = static_cast<float>(penX_ + g.width) / s;
    g.v1 = static_cast<float>(penY_ + g.height) / s;
    penX_ += g.width + 1;
    rowHeight_ = std::max(rowHeight_, g.height);
    ++version_;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    const auto key = std::make_tuple(code, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry exists before loading, so a failed load is cached too, with zero metrics, and is
    // not retried until Trim. Map references survive later insertions, so callers can hold one
    // while asking for more.
    Glyph& g = glyphs_[key];
    auto face = static_cast<FT_Face>(Face(pixelSize, bold));
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    // FreeType gives the advance in 64ths of a pixel: 640 means 10.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) Place(g, slot->bitmap.buffer, slot->bitmap.pitch);
    else g.width = g.height = 0;
    return g;
}

void GlyphAtlas::Trim() {
    // Clears only once the pen has reached row 1536 of 2048, which leaves the last quarter as room
    // for a frame's new glyphs.
    if (penY_ < kSize * 3 / 4) return;
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    // Raised, not reset, so that whoever compares versions sees the emptied image as a change.
    ++version_;
}

}  // namespace engine
