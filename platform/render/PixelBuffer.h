#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Color32.h"

namespace engine {

// A plain grid of pixels, rows from the bottom row up (pixel (x, y) at index x + width * y).
// The storage behind textures, render textures and the screen, so that immediate drawing,
// cameras and ReadPixels all work on the same thing. Out-of-range reads give transparent
// black and out-of-range writes are dropped: drawing that spills over an edge is clipped.
//
// Every camera clears the whole screen each frame and nothing reads most of those frames,
// so a fill of the whole buffer is only remembered; the pixels are written when something
// reads or draws on them.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // Negative sizes count as 0.
    PixelBuffer(int width, int height, Color32 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color32 Get(int x, int y) const {
        if (!Contains(x, y)) return Color32{};
        return uniform_ ? *uniform_ : pixels_[Index(x, y)];
    }
    void Set(int x, int y, Color32 c) {
        if (!Contains(x, y)) return;
        Materialize();
        pixels_[Index(x, y)] = c;
        ++version_;
    }
    void Fill(Color32 c);
    // Fills the part of the rectangle that lies inside the buffer.
    void FillRect(int x, int y, int width, int height, Color32 c);
    // New size; the content is discarded and every pixel becomes `fill`.
    void Reset(int width, int height, Color32 fill = {});

    const std::vector<Color32>& data() const {
        Materialize();
        return pixels_;
    }
    // Writable pixels count as changed.
    std::vector<Color32>& data() {
        Materialize();
        ++version_;
        return pixels_;
    }
    // Grows with every change, so a copy on the device is sent again only when it is stale.
    uint64_t version() const { return version_; }

private:
    // Writes a remembered whole-buffer fill into the pixels.
    void Materialize() const;

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * static_cast<std::size_t>(y); }

    int width_ = 0;
    int height_ = 0;
    // Reading a const buffer may still have to write out a remembered fill.
    mutable std::vector<Color32> pixels_;
    mutable std::optional<Color32> uniform_;  // set: every pixel is this, whatever pixels_ holds
    uint64_t version_ = 0;
};

}  // namespace engine
