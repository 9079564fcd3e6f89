#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"

namespace engine {

// Sets its canvas's scale factor from the screen size, so a layout made for a reference
// resolution fits other screens.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale for a screen of that size.
    float ScaleFor(Vector2 screen) const;
    // Applies the scale to the canvas on this object.
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace engine
