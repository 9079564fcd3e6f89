#pragma once

// Shared by the physics queries and the movers. Private to the physics library.

#include <cstdint>

#include "platform/physics/PhysicsProxies.h"

namespace engine {

class Rigidbody;

// Which colliders a query reports: a layer mask, triggers or not, and the colliders of one
// body or one object left out (a wheel's own car, a mover itself).
struct QueryFilter {
    uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;
    const btCollisionObject* ignoreObject = nullptr;

    bool Accepts(const ColliderProxy* p) const;
};

// The collider behind a simulation object hit at `childIndex` (a compound's child).
ColliderProxy* ResolveCollider(const btCollisionObject* object, int childIndex);

}  // namespace engine
