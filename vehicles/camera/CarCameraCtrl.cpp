/*
 * Each frame derives the current direction from the real positions, blends it toward dir turned
 * into world space, and places the camera along the result before aiming it.
 */
#include "vehicles/camera/CarCameraCtrl.h"

#include "platform/runtime/Time.h"

namespace game {

void CarCameraCtrl::Update() {
    if (!target) return;
    engine::Transform* self = transform();
    nownormalized = (self->position() - target->position()).normalized();
    nownormalized = engine::Vector3::Lerp(nownormalized, target->TransformDirection(dir),
                                          changeSpeed * engine::Time::deltaTime());
    self->set_position(target->position() + nownormalized * distance);
    self->LookAt(target.get());
}

}  // namespace game
