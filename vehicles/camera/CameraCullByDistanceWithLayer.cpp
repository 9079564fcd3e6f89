/*
 * Copies a per-layer distance table to the camera on the same object when the scene starts. The
 * two fill operations change only the table, so ApplyConfugration has to run after them before the
 * camera sees the new values.
 */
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
    engine::Camera* camera = CameraOf(this);
    if (!camera) return;
    // Cleared first so that layers past the end of a short list don't keep an earlier distance.
    camera->layerCullDistances.fill(0.0f);
    for (size_t layer = 0; layer < kLayers && layer < cullDistance.size(); ++layer)
        camera->layerCullDistances[layer] = cullDistance[layer];
}

void CameraCullByDistanceWithLayer::DefaultData() {
    if (engine::Camera* camera = CameraOf(this)) cullDistance.assign(kLayers, camera->farClipPlane);
}

void CameraCullByDistanceWithLayer::FreashData() {
    engine::Camera* camera = CameraOf(this);
    if (!camera) return;
    // Brings a list of another length to 32 entries; added ones are 0 and so get the far clip
    // below, while positive entries stay.
    cullDistance.resize(kLayers, 0.0f);
    for (float& d : cullDistance) {
        if (d <= 0.0f) d = camera->farClipPlane;
    }
}

}  // namespace game
