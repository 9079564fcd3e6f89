#pragma once

#include "platform/render/FramePacket.h"

namespace engine {

class UiSystem;

// Puts the UI of a frame into its packet: the root screen-space canvases by sorting order
// (equal orders in the order they were enabled), each tree in hierarchy order, every
// drawn graphic as triangles (images simple, nine-sliced or filled; raw images) or a text
// run, clipped by the masks above it, faded by its canvas groups; then the frame's
// immediate-mode drawing. World-space canvases are not drawn. Reads only, like the rest of
// the packet.
class UiFramePacker {
public:
    static void Pack(UiSystem& ui, FramePacket& packet);
};

}  // namespace engine
