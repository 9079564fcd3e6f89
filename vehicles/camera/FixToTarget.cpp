/*
 * Copies the target's position and forward direction, but not its up direction.
 */
#include "vehicles/camera/FixToTarget.h"

namespace game {

void FixToTarget::LateUpdate() {
    if (!target) return;
    transform()->set_position(target->position());
    transform()->set_forward(target->forward());
}

}  // namespace game
