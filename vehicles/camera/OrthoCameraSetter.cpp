/*
 * Configures the camera once at start and publishes the target size through a static, so the
 * setter that started last decides what screenSize returns.
 */
#include "vehicles/camera/OrthoCameraSetter.h"

#include "platform/core/GameObject.h"

namespace game {

engine::Vector2 OrthoCameraSetter::screenSize_;

engine::Vector2 OrthoCameraSetter::screenSize() { return screenSize_; }

void OrthoCameraSetter::Start() {
    screenSize_ = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    cachedTransform = transform();
    camera = gameObject()->GetComponent<engine::Camera>();
    if (camera) {
        camera->orthographic = true;
        camera->farClipPlane = 10000.0f;
        // The orthographic size is half the view's height: 768 gives 384.
        camera->orthographicSize = static_cast<float>(targetHeight) / 2.0f;
    }
    // Centring at half the size, (512, 384) by default, puts the origin in the corner.
    transform()->set_position(
        {static_cast<float>(targetWidth) / 2.0f, static_cast<float>(targetHeight) / 2.0f, -1500.0f});
}

}  // namespace game
