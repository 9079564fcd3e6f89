#include "platform/render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, Color32 fill) { Reset(width, height, fill); }

void PixelBuffer::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void PixelBuffer::FillRect(int x, int y, int width, int height, Color32 c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) pixels_[Index(px, py)] = c;
}

void PixelBuffer::Reset(int width, int height, Color32 fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

}  // namespace engine
