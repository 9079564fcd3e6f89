/*
 * Keeps a body's settings in the component and mirrors them into a simulation body while one
 * exists. Setters check the value, store it, then pass it on through proxy_, so settings made
 * outside the simulation wait in the fields. Forces and torques have no such store: without a
 * proxy, or on a kinematic body, they are dropped. Pose and velocity getters prefer the
 * simulation's live state and fall back to the transform or the stored fields.
 */
#include "platform/physics/Rigidbody.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// NaN and infinity fail as well as -0.1; 0 passes, so drag can be turned off.
bool FiniteNonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }

}  // namespace

// Covers a body destroyed while still registered. After OnDeactivated world_ is null, so the body
// is not removed twice.
Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnActivated() {
    PhysicsWorld& w = PhysicsWorld::Get();
    // world_ is kept only if the world accepted the body, so a refused one counts as outside the
    // simulation and is never removed.
    if (w.AddBody(*this)) world_ = &w;
}

void Rigidbody::OnDeactivated() {
    if (!world_) return;
    PhysicsWorld* w = world_;
    // Cleared before the call, so a nested deactivation during removal returns at once.
    world_ = nullptr;
    w->RemoveBody(*this);
}

void Rigidbody::OnDestroying() { OnDeactivated(); }

bool Rigidbody::CheckFinite(Vector3 v, const char* what) const {
    if (IsFinite(v)) return true;
    Debug::LogError(std::string("Rigidbody.") + what + ": the value is not finite; ignored", this);
    return false;
}

void Rigidbody::Push() {
    if (!proxy_ || !world_) return;
    world_->impl().ReAddBody(*proxy_);
    proxy_->body->activate(true);
}

void Rigidbody::set_mass(float value) {
    // Zero is refused too, because Bullet treats a body of zero mass as immovable.
    if (!(std::isfinite(value) && value > 0.0f)) {
        Debug::LogError("Rigidbody.mass must be positive and finite; kept as it was", this);
        return;
    }
    mass_ = value;
    Push();
}

void Rigidbody::set_drag(float value) {
    if (!FiniteNonNegative(value)) {
        Debug::LogError("Rigidbody.drag must be zero or more; kept as it was", this);
        return;
    }
    drag_ = value;
    // Only proxy_ is tested here, so a set proxy_ has to mean that world_ is set as well.
    if (proxy_) world_->impl().ApplyBodySettings(*proxy_);
}

void Rigidbody::set_angularDrag(float value) {
    if (!FiniteNonNegative(value)) {
        Debug::LogError("Rigidbody.angularDrag must be zero or more; kept as it was", this);
        return;
    }
    angularDrag_ = value;
    if (proxy_) world_->impl().ApplyBodySettings(*proxy_);
}

void Rigidbody::set_useGravity(bool value) {
    useGravity_ = value;
    if (proxy_) {
        world_->impl().ApplyBodySettings(*proxy_);
        proxy_->body->activate(true);
    }
}

void Rigidbody::set_isKinematic(bool value) {
    // Setting the same value again must not go further, or it would teleport the body and stop it.
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (proxy_) {
        // A body becoming dynamic starts from its transform, at rest.
        world_->impl().TeleportBody(*proxy_, transform()->position(), transform()->rotation());
        proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
        proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    Push();
}

void Rigidbody::set_constraints(uint32_t value) {
    // Bits outside kFreezeAll are dropped.
    constraints_ = value & kFreezeAll;
    if (proxy_) world_->impl().ApplyBodySettings(*proxy_);
}

Vector3 Rigidbody::velocity() const { return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::set_velocity(Vector3 value) {
    if (!CheckFinite(value, "velocity")) return;
    velocity_ = value;
    // A kinematic body only has the value stored; its simulation body keeps its own velocity.
    if (!proxy_ || isKinematic_) return;
    proxy_->body->setLinearVelocity(ToBt(value));
    // A sleeping body is not integrated, so it must be woken to move. A zero value does not wake
    // it.
    if (value.sqrMagnitude() > 0.0f) proxy_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 value) {
    if (!CheckFinite(value, "angularVelocity")) return;
    angularVelocity_ = value;
    if (!proxy_ || isKinematic_) return;
    proxy_->body->setAngularVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0.0f) proxy_->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    // A centre set by hand wins over the one held by the proxy; with neither, it is the
    // transform's origin.
    if (centerOfMass_) return *centerOfMass_;
    return proxy_ ? proxy_->com : Vector3();
}

void Rigidbody::set_centerOfMass(Vector3 value) {
    if (!CheckFinite(value, "centerOfMass")) return;
    centerOfMass_ = value;
    if (proxy_) world_->impl().RebuildBody(*proxy_);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    if (proxy_) world_->impl().RebuildBody(*proxy_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (proxy_) return FromBt(proxy_->body->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    if (!proxy_) return transform()->position();
    const btTransform& t = proxy_->body->getWorldTransform();
    // The simulation body's origin is its centre of mass, so the turned offset is taken off to get
    // back to the transform's origin. With no rotation, a body at (0, 5, 0) and com (0, 1, 0) give
    // (0, 4, 0).
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * proxy_->com;
}

Quaternion Rigidbody::rotation() const {
    return proxy_ ? FromBt(proxy_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!CheckFinite(force, "AddForce") || !proxy_ || isKinematic_) return;
    btRigidBody& b = *proxy_->body;
    btVector3 f = ToBt(force);
    // For a mass of 2, Acceleration 10 applies a force of 20, Impulse 10 changes the velocity by
    // 5, and VelocityChange 10 changes it by 10. The linear factor keeps frozen axes out of the
    // last one, which bypasses Bullet's own force calls.
    switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    case ForceMode::Acceleration: b.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
    }
    if (force.sqrMagnitude() > 0.0f) b.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Checked before rotating so that the error names this method and not AddForce.
    if (!CheckFinite(force, "AddRelativeForce")) return;
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!CheckFinite(torque, "AddTorque") || !proxy_ || isKinematic_) return;
    btRigidBody& b = *proxy_->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Acceleration: {
        // Mass-free: the torque that gives this angular acceleration.
        btMatrix3x3 inertia = b.getInvInertiaTensorWorld();
        // The matrix is the inverse inertia, so inverting it gives the inertia: with 0.5 about an
        // axis, an acceleration of 3 needs a torque of 6. A zero determinant means some axis
        // cannot be turned; there is no inverse then, and no torque is applied.
        if (inertia.determinant() != 0) b.applyTorque(inertia.inverse() * t);
        break;
    }
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
    }
    if (torque.sqrMagnitude() > 0.0f) b.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (!CheckFinite(torque, "AddRelativeTorque")) return;
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!CheckFinite(force, "AddForceAtPosition") || !CheckFinite(position, "AddForceAtPosition") || !proxy_ ||
        isKinematic_)
        return;
    btRigidBody& b = *proxy_->body;
    btVector3 f = ToBt(force);
    // Bullet takes the point as an offset from the centre of mass in world axes, not as a world
    // position.
    btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: b.applyForce(f, rel); break;
    case ForceMode::Acceleration: b.applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: b.applyImpulse(f, rel); break;
    // Scaling by mass makes the linear change equal to `force`; the spin still depends on the
    // offset and the inertia.
    case ForceMode::VelocityChange: b.applyImpulse(f * mass_, rel); break;
    }
    if (force.sqrMagnitude() > 0.0f) b.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!proxy_) return velocity_;
    const btRigidBody& b = *proxy_->body;
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!CheckFinite(position, "MovePosition")) return;
    // Only recorded here, so a later call before the request is used replaces it.
    movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        Debug::LogError("Rigidbody.MoveRotation: the rotation is not finite; ignored", this);
        return;
    }
    moveRotation_ = rotation.normalized();
}

void Rigidbody::Sleep() {
    if (proxy_ && !isKinematic_) {
        // Velocities are cleared first, so that a later wake-up does not resume the old motion.
        proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
        proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
        proxy_->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (proxy_) proxy_->body->activate(true);
}

// Always false for a kinematic body or one outside the simulation.
bool Rigidbody::IsSleeping() const { return proxy_ && !isKinematic_ && !proxy_->body->isActive(); }

}  // namespace engine
