/*
 * Copies the target's world pitch and holds local yaw and roll at zero.
 */
#include "vehicles/camera/RotateFollow.h"

namespace game {

void RotateFollow::Update() {
    if (!target) return;
    transform()->set_localEulerAngles({target->eulerAngles().x, 0.0f, 0.0f});
}

}  // namespace game
