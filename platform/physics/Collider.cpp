/*
 * Keeps a collider's membership in the physics world in step with its enabled and active state,
 * with Join and Leave as the paths in and out that every change of state or shape goes through.
 */
#include "platform/physics/Collider.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value) Join();
    else Leave();
}

void Collider::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->AttachedBody(*this) : nullptr; }

void Collider::OnActivated() {
    active_ = true;
    Join();
}

void Collider::OnDeactivated() {
    active_ = false;
    Leave();
}

void Collider::OnDestroying() {
    active_ = false;
    Leave();
}

void Collider::ShapeChanged() {
    // Also a collider left out for a bad shape gets another chance with the new one.
    Leave();
    Join();
}

void Collider::ReportBadShape(const char* what) {
    if (badShapeReported_) return;
    badShapeReported_ = true;
    Debug::LogError(std::string(what) + " on '" + name() + "': the collider is left out of the simulation", this);
}

void Collider::Join() {
    // A collider already in the world is not added twice.
    if (!active_ || !enabled_ || world_ || !alive()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // A refused collider keeps a null world_, so a later Join tries again.
    if (world.AddCollider(*this)) world_ = &world;
}

void Collider::Leave() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // Cleared before the removal, so a nested Leave during it returns at once.
    world_ = nullptr;
    world->RemoveCollider(*this, true);
}

}  // namespace engine
