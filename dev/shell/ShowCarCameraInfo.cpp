/*
 * Stores the main camera's local position on request and tweens the camera back there on each
 * enable.
 */
#include "dev/shell/ShowCarCameraInfo.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTween.h"

namespace game {

void ShowCarCameraInfo::OnEnable() {
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::TransformTween::LocalMove(camera->transform(), targetPosition, 0.5f).SetLink(this);
    }
}

void ShowCarCameraInfo::ReadTargetCamera() {
    // Local, to match LocalMove; without a main camera the old value stays.
    if (engine::Camera* camera = engine::Camera::main()) targetPosition = camera->transform()->localPosition();
}

}  // namespace game
