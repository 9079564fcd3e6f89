#pragma once

#include "platform/render/RenderBackend.h"

namespace engine {

// The default: draws nothing, so tests and headless runs pay nothing for pictures. A frame
// that reads the screen is still drawn, by the render system's drawing device.
class NullRenderBackend final : public RenderBackend {
public:
    bool draws() const override { return false; }
    void Draw(const FramePacket&, int, int) override {}
    void ReadScreen(PixelBuffer&) override {}
};

}  // namespace engine
