#pragma once

#include <memory>

#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace engine {

// An off-screen image that cameras render into (Camera::targetTexture) and ReadPixels reads
// when it is the active target. Held by std::shared_ptr like every asset.
class RenderTexture : public Texture {
public:
    // A size below 1 logs an error and gives an empty target.
    RenderTexture(int width, int height, int depth = 24);

    int width() const override { return pixels_.width(); }
    int height() const override { return pixels_.height(); }
    int depth() const { return depth_; }

    // The device surface exists from construction here; Release drops its pixels.
    bool Create();
    void Release();
    bool IsCreated() const { return !pixels_.empty(); }

    const PixelBuffer& pixels() const { return pixels_; }
    PixelBuffer& pixels() { return pixels_; }

    // The target ReadPixels reads (none: the screen). Kept per engine.
    static std::shared_ptr<RenderTexture> active();
    static void set_active(std::shared_ptr<RenderTexture> target);

private:
    PixelBuffer pixels_;
    int requestedWidth_;
    int requestedHeight_;
    int depth_;
};

}  // namespace engine
