/*
 * Sets a marker on the surface below it and tilts it to the slope while its yaw stays the same.
 */
#include "levels/selling/SellMissionChanger.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace game {

void SellMissionChanger::FixedToGround() {
    engine::Transform* t = transform();
    const float yaw = t->eulerAngles().y;
    engine::RaycastHit hit;
    // Casting from 20 units above lets a marker sunk slightly into the ground still find the
    // surface; with no hit it stays unmoved.
    if (!engine::Physics::Raycast(t->position() + t->up() * 20.0f, -t->up(), hit, 1000.0f, 0xFFFFFFFFu)) return;
    t->set_rotation(engine::Quaternion::FromToRotation(t->up(), hit.normal) * t->rotation());
    t->set_position(hit.point);
    // Tilting to the normal can turn the heading, so the yaw saved at the start is written back.
    engine::Vector3 euler = t->eulerAngles();
    euler.y = yaw;
    t->set_eulerAngles(euler);
}

}  // namespace game
