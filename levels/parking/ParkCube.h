#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Every drivable vehicle carries a child collider of this exact name; bays and stops know
// the vehicle by it.
inline bool IsParkCube(const engine::Collider* other) {
    return other && other->gameObject()->name() == "ParkCube";
}

// The body of the vehicle a "ParkCube" belongs to: the rigid body on its parent.
inline engine::Rigidbody* ParkCubeBody(engine::GameObject* parkCube) {
    if (!parkCube) return nullptr;
    engine::Transform* parent = parkCube->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
}

// Speed over the ground: the vertical part (a bounce, a slope) does not count as moving.
inline float FlatSpeed(engine::Vector3 velocity) {
    velocity.y = 0.0f;
    return velocity.magnitude();
}

}  // namespace game
