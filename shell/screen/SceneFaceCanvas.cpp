/*
 * Aims the object at the main camera's position; without a main camera the rotation stays
 * unchanged.
 */
#include "shell/screen/SceneFaceCanvas.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

void SceneFaceCanvas::Update() {
    if (engine::Camera* camera = engine::Camera::main()) transform()->LookAt(camera->transform()->position());
}

}  // namespace game
