#pragma once

#include "platform/core/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

namespace engine {

class TypeRegistry;

class PhysicsWorld;

// A wheel on its body's suspension: each fixed step it casts a ray down its object's up
// axis from `center`, pushes the body up with a spring and damper, and gives the tyre's
// driving, braking and cornering forces at the ground point from the friction curves. It has
// no solid shape of its own. It needs a Rigidbody on its object or a parent.
class WheelCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float suspensionSpring = 35000.0f;  // newtons per metre of compression
    float suspensionDamper = 4500.0f;   // newtons per metre per second
    float targetPosition = 0.5f;        // rest point: 0 fully extended, 1 fully compressed
    float mass = 20.0f;
    float motorTorque = 0.0f;  // newton metres, positive drives forward
    float brakeTorque = 0.0f;  // newton metres, not negative
    float steerAngle = 0.0f;   // degrees about the object's up axis, positive to the right
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    bool isGrounded() const { return grounded_; }
    float rpm() const { return spin_ * 9.5492966f; }
    // The wheel's centre and rotation now: on the suspension, steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // False and an untouched hit while in the air.
    bool GetGroundHit(WheelHit& hit) const;

    ShapeDesc Shape() const override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    friend class PhysicsWorld;
    void Simulate(PhysicsWorld& world, float dt);
    void Lift(float dt);  // no ground: the wheel hangs and spins freely

    Vector3 center_;
    bool grounded_ = false;
    WheelHit hit_;
    float extension_ = 0.0f;  // wheel centre below `center`, 0 .. suspensionDistance
    float compression_ = 0.0f;
    float spin_ = 0.0f;       // radians per second
    float spinAngle_ = 0.0f;  // degrees
};

}  // namespace engine
