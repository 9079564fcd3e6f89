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
    // Before the exact test of a shape: false when nothing of `object` could be accepted (the
    // ignored object or body, or a collider of its own that Accepts refuses), so that the
    // costly narrow-phase test of a wheel's own car or of a trigger is skipped.
    bool MayAccept(const btCollisionObject* object) const;
};

// The collider behind a simulation object hit at `childIndex` (a compound's child).
ColliderProxy* ResolveCollider(const btCollisionObject* object, int childIndex);

}  // namespace engine
