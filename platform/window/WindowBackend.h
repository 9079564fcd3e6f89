#pragma once

#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderBackend.h"

namespace engine {

// Draws every frame (so the window always has a picture) on the drawing device, and keeps
// the screen's picture of each frame for the window to show. Pictures of other sizes
// (screenshots, cameras into textures) go through it without touching the kept one.
class WindowBackend final : public RenderBackend {
public:
    // False when there is no drawing device (an error line said why).
    static bool Available();

    void Draw(const FramePacket& packet, int width, int height) override;
    void ReadScreen(PixelBuffer& out) override;

    // The last screen picture drawn, rows from the bottom up; empty before the first.
    const PixelBuffer& frame() const { return frame_; }

private:
    PixelBuffer frame_;
};

}  // namespace engine
