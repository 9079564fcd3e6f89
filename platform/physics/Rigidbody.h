#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/PhysicsEnums.h"

namespace engine {

class TypeRegistry;

class PhysicsWorld;
struct BodyProxy;

// Puts its object under the simulation: gravity, forces and contacts move it, and the
// colliders on it and its children (up to the next body) move with it. Settings made while
// the object is inactive apply once it joins the simulation.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Positive and finite; anything else is refused with an error line.
    void set_mass(float value);
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value);
    // A kinematic body is moved by its transform (or MovePosition), never by forces.
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value);
    uint32_t constraints() const { return constraints_; }
    void set_constraints(uint32_t value);

    Vector3 velocity() const;
    void set_velocity(Vector3 value);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void set_angularVelocity(Vector3 value);
    // In the transform's space; worked out from the colliders until set.
    Vector3 centerOfMass() const;
    void set_centerOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // The velocity of the body at a world point (linear plus turning).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Moves the body to the pose by the next step: swept for a kinematic body, placed for a
    // dynamic one.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroying() override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    friend class PhysicsWorld;
    bool CheckFinite(Vector3 v, const char* what) const;
    void Push();  // settings to the simulation

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = kConstraintsNone;
    std::optional<Vector3> centerOfMass_;
    Vector3 velocity_;         // kept while out of the simulation
    Vector3 angularVelocity_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    PhysicsWorld* world_ = nullptr;
    BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
