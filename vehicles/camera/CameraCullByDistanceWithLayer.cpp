#include "vehicles/camera/CameraCullByDistanceWithLayer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

engine::Camera* CameraOf(engine::Behaviour* self) {
    engine::Camera* camera = self->gameObject()->GetComponent<engine::Camera>();
    if (!camera) engine::Debug::LogError("CameraCullByDistanceWithLayer needs a camera on " + self->name(), self);
    return camera;
}

}  // namespace

void CameraCullByDistanceWithLayer::Start() { ApplyConfugration(); }

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    if (engine::Camera* camera = CameraOf(this)) camera->layerCullDistances = cullDistance;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    if (engine::Camera* camera = CameraOf(this)) cullDistance.fill(camera->farClipPlane);
}

void CameraCullByDistanceWithLayer::FreashData() {
    engine::Camera* camera = CameraOf(this);
    if (!camera) return;
    for (float& d : cullDistance) {
        if (d <= 0.0f) d = camera->farClipPlane;
    }
}

}  // namespace game
