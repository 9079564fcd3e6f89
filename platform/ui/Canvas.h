#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rect
// transform is driven to the screen size divided by the scale factor, centred on the screen,
// so overlay UI's world space is the screen in pixels.
class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;
    float planeDistance = 100.0f;
    float referencePixelsPerUnit = 100.0f;
    Ref<Camera> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorting order used between canvases: a nested canvas sorts with its root unless it
    // overrides sorting.
    int effectiveSortingOrder() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Places the rect transform of a root screen-space canvas over the screen.
    void UpdateRootRect();
    // A root screen canvas under a moving object is placed on the screen again (the UI system
    // does it before each frame's taps and picture); one at the top of its scene stays put.
    void FollowScreen();

    // The screen size the canvases cover (pixels); set by the app services.
    static Vector2 ScreenSize();
    static void SetScreenSizeSource(std::function<Vector2()> source);

private:
    // UpdateRootRect once the canvas is known to be a root screen canvas.
    void PlaceOnScreen();

    float scaleFactor_ = 1.0f;
};

}  // namespace engine
