#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ray.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/render/CameraClearFlags.h"
#include "platform/render/RenderTexture.h"

namespace engine {

class PixelBuffer;

// A view of the scene from its object's transform (looking along +Z). Projections are
// computed directly from the fields below, so a change shows at once. Screen points are in
// pixels from the lower-left corner of the target (the target texture, else the screen),
// with z the distance in front of the camera along its forward axis; viewport points are
// the same in 0..1 of the camera's rect.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Per layer: renderers on that layer further than this are culled; 0 uses farClipPlane.
    std::array<float, 32> layerCullDistances{};
    int cullingMask = -1;  // bit per layer; all set by default
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Lower depths render first; the last one to clear a pixel wins.
    float depth = 0.0f;
    // None: the camera renders to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // The part of the target the camera draws to, normalised.
    Rect rect{0, 0, 1, 1};

    // The enabled camera tagged "MainCamera" on an active object (the first enabled), or
    // nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Width over height of pixelRect unless set; ResetAspect goes back to that.
    float aspect() const;
    void set_aspect(float value);
    void ResetAspect() { aspectSet_ = false; }

    // `rect` in pixels of the current target.
    Rect pixelRect() const;
    void set_pixelRect(const Rect& pixels);
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The same for several points at once, the camera's placement and lens read once.
    void ViewportToWorldPoints(std::span<const Vector3> viewport, std::span<Vector3> world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // From the near plane through the point (perspective), or straight ahead (orthographic).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Draws this camera into its target now: the clear of clearFlags over pixelRect, and
    // into a render texture the scene it sees, when a drawing device is at hand.
    void Render();
    // How many times this camera has drawn (each frame and each Render call).
    int renderCount() const { return renderCount_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    // The clear of clearFlags over pixelRect, counted as a render (each frame, and Render).
    void Clear();
    // Camera-space position of a world point: x right, y up, z forward.
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 FromCameraSpace(const Vector3& local) const;
    // Half the view's height and width at distance 1 (perspective) or in world units (ortho).
    float HalfHeight() const;
    Vector2 TargetSize() const;
    PixelBuffer& TargetPixels() const;

    bool aspectSet_ = false;
    float aspect_ = 1.0f;
    int renderCount_ = 0;
};

}  // namespace engine
