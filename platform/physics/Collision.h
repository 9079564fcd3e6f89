#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch. The normal points from the other collider toward
// the receiver of the message.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision message tells its receiver about the other side. The pointers are valid
// for the duration of the message only.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
    Transform* transform = nullptr;    // the other collider's transform
    GameObject* gameObject = nullptr;  // the other collider's object
    std::vector<ContactPoint> contacts;
    // The other side's velocity at the contact minus the receiver's.
    Vector3 relativeVelocity;
};

}  // namespace engine
