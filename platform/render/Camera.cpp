/*
 * Converts points between world, viewport and screen space, and clears the camera's part of its
 * target. World points go through camera space to viewport 0..1 and then to pixels; the reverse
 * path undoes the same steps, and rays start from it. HalfHeight, aspect and pixelRect feed these
 * conversions and are worked out from the fields on each call. Enabling and disabling only adds
 * the camera to RenderSystem's list or takes it out, and the static lookups read that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Keeps projections finite for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    // Zero and tiny positive depths become 1e-6, tiny negative ones -1e-6, so the division in
    // WorldToViewportPoint keeps its sign.
    if (std::fabs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}
}  // namespace

Camera* Camera::main() { return RenderSystem::Current().FirstCameraTagged("MainCamera"); }

std::vector<Camera*> Camera::allCameras() { return RenderSystem::Current().cameras(); }

void Camera::OnEnable() { RenderSystem::Current().AddCamera(*this); }

void Camera::OnDisable() { RenderSystem::Current().RemoveCamera(*this); }

Vector2 Camera::TargetSize() const {
    // A destroyed texture counts as none. TargetPixels makes the same test, so size and pixels
    // describe one target.
    if (IsAlive(targetTexture)) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    const RenderSurface& s = RenderSurface::Current();
    return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

PixelBuffer& Camera::TargetPixels() const {
    if (IsAlive(targetTexture)) return targetTexture->pixels();
    return RenderSurface::Current().screen();
}

Rect Camera::pixelRect() const {
    const Vector2 size = TargetSize();
    // Clamps edges, not the width: x -0.25 with width 0.5 on an 800 pixel target covers pixels 0
    // to 200.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

void Camera::set_pixelRect(const Rect& pixels) {
    const Vector2 size = TargetSize();
    if (size.x <= 0 || size.y <= 0) {
        Debug::LogError("Camera.pixelRect: the camera's target has no pixels", this);
        return;
    }
    // Stored unclamped, so a rect reaching past the target reads back from pixelRect cut to it.
    rect = Rect(pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y);
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::set_aspect(float value) {
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(value > 0) || !std::isfinite(value)) {
        Debug::LogError("Camera.aspect must be a positive number", this);
        return;
    }
    aspect_ = value;
    aspectSet_ = true;
}

float Camera::HalfHeight() const {
    return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
}

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Transform* t = transform();
    // Position comes off before the rotation is undone. The transform's scale is left out, so z
    // stays a distance in world units.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromCameraSpace(const Vector3& local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = ToCameraSpace(world);
    const float halfH = HalfHeight(), halfW = halfH * aspect();
    // With a 90 degree view and aspect 1, a point at x 5, z 10 gives 0.5 + 0.5 * 5 / 10 = 0.75.
    // Behind the camera the negative z mirrors x and y, so callers must check the returned z.
    const float scale = orthographic ? 1.0f : SafeDepth(p.z);
    return {0.5f + 0.5f * p.x / (halfW * scale), 0.5f + 0.5f * p.y / (halfH * scale), p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 world;
    ViewportToWorldPoints({&v, 1}, {&world, 1});
    return world;
}

void Camera::ViewportToWorldPoints(std::span<const Vector3> viewport, std::span<Vector3> world) const {
    const float halfH = HalfHeight(), halfW = halfH * aspect();
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    for (size_t i = 0; i < viewport.size() && i < world.size(); ++i) {
        const Vector3& v = viewport[i];
        // In perspective a z of 0 puts each viewport point at the camera's own position.
        const float scale = orthographic ? 1.0f : v.z;
        const Vector3 local{(v.x - 0.5f) * 2.0f * halfW * scale, (v.y - 0.5f) * 2.0f * halfH * scale, v.z};
        // As FromCameraSpace places it.
        world[i] = position + rotation * local;
    }
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform()->forward());
    // The direction runs from the camera's position through the near-plane point, while
    // orthographic rays all share the forward axis.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    Clear();
    // The clear above is all there is without a drawing device.
    if (IsAlive(targetTexture)) RenderSystem::Current().DrawCamera(*this);
}

void Camera::Clear() {
    ++renderCount_;
    if (clearFlags != CameraClearFlags::Skybox && clearFlags != CameraClearFlags::SolidColor) return;
    const Rect r = pixelRect();
    // Rounds edges rather than sizes so that neighbouring cameras meet exactly: split at half of
    // 801 pixels, both round 400.5 to 401.
    const int x0 = static_cast<int>(std::lround(r.xMin())), y0 = static_cast<int>(std::lround(r.yMin()));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    TargetPixels().FillRect(x0, y0, x1 - x0, y1 - y0, backgroundColor);
}

}  // namespace engine
