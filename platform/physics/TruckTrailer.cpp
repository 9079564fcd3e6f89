/*
 * Couples a trailer's body to a body above it with a ball joint, kept as a handle in which 0 means
 * none. Attaching is skipped while the world still has the joint; detaching clears the handle and
 * the towing body.
 */
#include "platform/physics/TruckTrailer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void TruckTrailer::Start() {
    if (attachOnStart) Attach();
}

Rigidbody* TruckTrailer::rigidbody() const { return GetComponent<Rigidbody>(); }

bool TruckTrailer::isAttached() const {
    PhysicsWorld* world = PhysicsWorld::Find();
    // The handle alone is not proof: once the world no longer has the joint, Attach may make a new
    // one.
    return joint_ != 0 && world && world->HasJoint(joint_);
}

bool TruckTrailer::Attach() {
    if (isAttached()) return true;
    Rigidbody* own = rigidbody();
    Transform* parent = transform()->parent();
    // Starts at the parent so the trailer's own body is not found.
    Rigidbody* tower = parent ? parent->GetComponentInParent<Rigidbody>() : nullptr;
    if (!own || !tower) {
        Debug::LogError("TruckTrailer: needs a Rigidbody of its own and one on an object above it", this);
        return false;
    }
    joint_ = PhysicsWorld::Get().AddBallJoint(*tower, *own, transform()->TransformPoint(hitch));
    if (joint_ == 0) return false;
    tower_ = tower;
    return true;
}

void TruckTrailer::Detach() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveJoint(joint_);
    joint_ = 0;
    tower_.Reset();
}

}  // namespace engine
