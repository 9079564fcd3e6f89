#pragma once

namespace engine {

struct FramePacket;
class PixelBuffer;

// What draws frame packets. The render system owns one (the null one unless the host sets
// another) and asks a drawing device only when a frame must be seen (a screen read, a
// screenshot), so runs that look at no pixels pay nothing for drawing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for the null backend: frames are then drawn only on demand.
    virtual bool draws() const { return true; }
    // Draws the packet into the backend's own screen image of `width` x `height` pixels (the
    // packet's screen scaled to it); a camera with a render texture draws into that texture,
    // whose pixels then hold the picture.
    virtual void Draw(const FramePacket& packet, int width, int height) = 0;
    // The screen image of the last Draw, rows from the bottom up; `out` takes its size.
    virtual void ReadScreen(PixelBuffer& out) = 0;
};

}  // namespace engine
