#pragma once

#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The result of a cast. The pointers are valid until the scene next changes; keep a Ref for
// anything longer.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
    Transform* transform = nullptr;  // the body's transform, else the collider's
};

}  // namespace engine
