/*
 * Copies the collider's world position and rotation to its own transform every frame.
 */
#include "vehicles/wheeled/WheelFollow.h"

#include "platform/core/Transform.h"

namespace game {

void WheelFollow::Update() {
    if (!wheel) return;
    wheel->GetWorldPose(pos, rot);
    transform()->set_position(pos);
    transform()->set_rotation(rot);
}

}  // namespace game
