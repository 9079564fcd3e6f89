#pragma once

#include "platform/render/PixelBuffer.h"

namespace engine {

// The screen as pixels: what the cameras render into each frame, what immediate drawing
// draws on, and what ReadPixels reads when no render texture is active. The host (or a
// test) sets its size; 1280 x 720 until then.
class RenderSurface {
public:
    RenderSurface();

    // The surface of the running engine.
    static RenderSurface& Current();

    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }
    // Sizes below 1 log an error and keep the current size. The content is cleared.
    void SetSize(int width, int height);

    PixelBuffer& screen() { return screen_; }
    const PixelBuffer& screen() const { return screen_; }

private:
    PixelBuffer screen_;
};

}  // namespace engine
