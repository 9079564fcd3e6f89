/*
 * Forwards drawing to the shared headless GL device and reads back pictures of screen size for the
 * window.
 */
#include "platform/window/WindowBackend.h"

#include "platform/render/FramePacket.h"
#include "platform/render/gl/GlBackend.h"

namespace engine {

bool WindowBackend::Available() { return GlBackend::Headless() != nullptr; }

void WindowBackend::Draw(const FramePacket& packet, int width, int height) {
    GlBackend* device = GlBackend::Headless();
    if (!device) return;
    device->Draw(packet, width, height);
    // A 1280 by 720 packet drawn at 640 by 360 leaves the kept picture as it was.
    if (width == packet.width && height == packet.height) device->ReadScreen(frame_);
}

void WindowBackend::ReadScreen(PixelBuffer& out) {
    if (GlBackend* device = GlBackend::Headless()) device->ReadScreen(out);
}

}  // namespace engine
