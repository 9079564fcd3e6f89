/*
 * Keeps the requested size apart from the pixels, so an image emptied by Release can be made again
 * by Create. Being created means nothing more than having pixels.
 */
#include "platform/render/RenderTexture.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : requestedWidth_(width), requestedHeight_(height), depth_(depth) {
    Create();
}

bool RenderTexture::Create() {
    // Calling this on a created texture keeps the picture already in it.
    if (IsCreated()) return true;
    if (requestedWidth_ < 1 || requestedHeight_ < 1) {
        Debug::LogError("RenderTexture: width and height must be at least 1 (got " + std::to_string(requestedWidth_) +
                        " x " + std::to_string(requestedHeight_) + ")");
        return false;
    }
    pixels_.Reset(requestedWidth_, requestedHeight_, Color32(0, 0, 0, 255));
    return true;
}

// The requested size survives, but the picture doesn't: a later Create starts from opaque black.
void RenderTexture::Release() { pixels_.Reset(0, 0); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return RenderSystem::Current().activeTexture(); }

void RenderTexture::set_active(std::shared_ptr<RenderTexture> target) {
    RenderSystem::Current().set_activeTexture(std::move(target));
}

}  // namespace engine
