/*
 * Keeps the screen's pixel grid, opaque black after construction and after each accepted resize,
 * and reaches it through the running engine's render system.
 */
#include "platform/render/RenderSurface.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/render/RenderSystem.h"

namespace engine {

RenderSurface::RenderSurface() : screen_(1280, 720, Color32(0, 0, 0, 255)) {}

RenderSurface& RenderSurface::Current() { return RenderSystem::Current().surface(); }

// A refused size leaves the pixels as they were, too.
void RenderSurface::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("RenderSurface.SetSize: width and height must be at least 1 (got " + std::to_string(width) +
                        " x " + std::to_string(height) + ")");
        return;
    }
    screen_.Reset(width, height, Color32(0, 0, 0, 255));
}

}  // namespace engine
