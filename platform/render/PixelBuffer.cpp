/*
 * Sizing, filling and clipping for a pixel grid whose whole-buffer fill stays one remembered
 * colour until Materialize writes it out. Code that changes part of pixels_ must call Materialize
 * first, or the pending fill would later overwrite its work.
 */
#include "platform/render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, Color32 fill) { Reset(width, height, fill); }

void PixelBuffer::Fill(Color32 c) {
    if (!pixels_.empty()) uniform_ = c;
    ++version_;
}

void PixelBuffer::Materialize() const {
    if (!uniform_) return;
    std::fill(pixels_.begin(), pixels_.end(), *uniform_);
    uniform_.reset();
}

void PixelBuffer::FillRect(int x, int y, int width, int height, Color32 c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // In a buffer 10 wide, x = -3 with width = 5 gives x0 = 0 and x1 = 2, so columns 0 and 1 are
    // filled.
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        Fill(c);
        return;
    }
    Materialize();
    ++version_;
    for (int py = y0; py < y1; ++py) std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x0, py)), x1 - x0, c);
}

void PixelBuffer::Reset(int width, int height, Color32 fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    // A fill remembered from before would hide the new pixels.
    uniform_.reset();
    ++version_;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

}  // namespace engine
