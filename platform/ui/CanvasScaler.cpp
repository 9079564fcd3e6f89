/*
 * Works out a scale from the screen size and hands it to the canvas on the same object, leaving
 * nested and world-space canvases alone. The screen size is read when Apply runs, so a later
 * change takes effect at the next Apply.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
        case ScaleMode::ConstantPhysicalSize: return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // For an 800x600 reference on a 1600x900 screen, sx is 2 and sy is 1.5: Expand gives 1.5
        // and Shrink gives 2.
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blend in log space so that matching halfway between a 2x wide and a 0.5x tall screen
    // gives 1, not 1.25.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logScale = std::log2(sx) * (1.0f - m) + std::log2(sy) * m;
    return std::exp2(logScale);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) {
        if (!canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
        float s = ScaleFor(Canvas::ScreenSize());
        // Setting the factor also updates the root rect. With an unchanged scale the rect is still
        // updated, since the screen can change on the axis that does not affect the scale.
        if (std::fabs(s - canvas->scaleFactor()) > 1e-6f) canvas->set_scaleFactor(s);
        else canvas->UpdateRootRect();
    }
}

}  // namespace engine
