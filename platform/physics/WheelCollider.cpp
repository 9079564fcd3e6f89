/*
 * Simulates a wheel as a ray and a set of forces. Each step, Simulate casts down from the centre:
 * a miss goes to Lift, which lets the wheel hang and spin freely, and a hit gives the suspension
 * load, then the tyre forces that load allows, and last the spin. The results stay in fields that
 * GetWorldPose and GetGroundHit read between steps.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.2957795f;

float SafeTorque(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

// A value that is not finite is reported and the old centre kept.
void WheelCollider::set_center(Vector3 value) {
    if (!IsFinite(value)) {
        ReportBadShape("WheelCollider.center must be finite");
        return;
    }
    center_ = value;
}

ShapeDesc WheelCollider::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Wheel;
    s.center = center_;
    s.radius = radius;
    return s;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    // One walk up the parents for the rotation; up() would walk them again.
    const Transform* t = transform();
    const Quaternion r = t->rotation();
    position = t->TransformPoint(center_) - (r * Vector3::up()) * extension_;
    // Read from the right: the wheel spins on its axle, is then steered, and then turns with the
    // object.
    rotation = r * Quaternion::AngleAxis(steerAngle, Vector3::up()) * Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::Lift(float dt) {
    grounded_ = false;
    hit_ = WheelHit{};
    extension_ = std::max(0.0f, suspensionDistance);
    compression_ = 0.0f;
    // A solid disc's inertia: the default 20 kg and 0.5 m give 2.5. The floor avoids division by
    // zero.
    float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);
    spin_ += SafeTorque(motorTorque) / inertia * dt;
    float brake = std::max(0.0f, SafeTorque(brakeTorque)) / inertia * dt;
    // Braking stops at zero and cannot reverse the spin: with a brake step of 0.4, a spin of 0.3
    // becomes 0, not -0.1.
    spin_ = spin_ > 0.0f ? std::max(0.0f, spin_ - brake) : std::min(0.0f, spin_ + brake);
    spinAngle_ = std::fmod(spinAngle_ + spin_ * dt * kRadToDeg, 360.0f);
}

void WheelCollider::Simulate(PhysicsWorld& world, float dt) {
    ColliderProxy* p = proxy();
    if (!p || !p->body) return;
    // Written as a negated comparison so that a NaN radius fails too.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(suspensionDistance) ||
        !std::isfinite(steerAngle) || !IsFinite(center_)) {
        ReportBadShape("A WheelCollider's radius, suspension and steer angle must be finite (radius positive)");
        return;
    }
    // Bad torques are reported but do not end the step; SafeTorque counts them as zero below.
    if (!std::isfinite(motorTorque) || !std::isfinite(brakeTorque)) {
        ReportBadShape("A WheelCollider's motor and brake torques must be finite");
    }
    BodyProxy& bp = *p->body;
    Rigidbody& rb = *bp.rigidbody;
    const Transform* t = transform();
    const Quaternion rotation = t->rotation();
    Vector3 up = rotation * Vector3::up();
    Vector3 origin = t->TransformPoint(center_);
    float travel = std::max(0.0f, suspensionDistance);

    RaycastHit ground;
    uint32_t mask = world.impl().layerMasks[rb.gameObject()->layer()];
    // The ray reaches the bottom of the fully extended wheel: 0.3 travel plus 0.5 radius is 0.8 m.
    if (!world.Raycast(origin, -up, ground, travel + radius, mask, QueryTriggerInteraction::Ignore, &rb)) {
        Lift(dt);
        return;
    }
    grounded_ = true;
    // A hit at 0.65 m with radius 0.5 and travel 0.3 gives extension 0.15 and compression 0.15.
    extension_ = std::clamp(ground.distance - radius, 0.0f, travel);
    compression_ = travel - extension_;
    // Forces do not move a kinematic body, so only the contact is recorded, with no load or slip.
    if (rb.isKinematic()) {
        hit_ = WheelHit{ground.point, ground.normal, {}, {}, 0.0f, 0.0f, 0.0f, ground.collider};
        return;
    }

    btRigidBody& body = *bp.body;
    float share = rb.mass() / static_cast<float>(std::max<size_t>(1, bp.wheels.size()));
    float g = static_cast<float>(world.impl().world.getGravity().length());
    Vector3 n = ground.normal;
    Vector3 pointVelocity = rb.GetPointVelocity(ground.point);

    // Suspension: carries the wheel's share of the weight at the target position, springs
    // around it, and damps the compression speed. Both terms are capped so that a light
    // body on a stiff spring cannot gain energy from the fixed step.
    float spring = std::min(suspensionSpring, 0.5f * share / (dt * dt));
    // With a share of 10 kg and a step of 0.02 s, the caps are 12500 for the spring and 500 for
    // the damper, both below the defaults.
    float damper = std::min(suspensionDamper, share / dt);
    float compressionSpeed = -Vector3::Dot(pointVelocity, up);
    float load = share * g * std::clamp(Vector3::Dot(n, up), 0.0f, 1.0f) +
                 spring * (compression_ - targetPosition * travel) + damper * compressionSpeed;
    if (ground.distance < radius) load += spring * 4.0f * (radius - ground.distance);  // bump stop
    // The ground can push the wheel but not pull it down.
    load = std::max(0.0f, load);

    // Tyre directions on the ground plane.
    Quaternion steer = rotation * Quaternion::AngleAxis(steerAngle, Vector3::up());
    Vector3 forward = Vector3::ProjectOnPlane(steer * Vector3::forward(), n).normalized();
    Vector3 sideways = Vector3::Cross(n, forward).normalized();
    float vLong = Vector3::Dot(pointVelocity, forward);
    float vLat = Vector3::Dot(pointVelocity, sideways);

    // Sideways: the curve at the sliding speed, never more than stops the slide this step.
    float latLimit = sidewaysFriction.Evaluate(vLat) * load;
    // Asks for half the force that would stop the slide. At 1 m/s, 300 kg and 0.02 s that is 7500
    // N; under a load of 3000 N the default curve gives 0.75 and caps it at 2250 N.
    float latNeeded = -0.5f * vLat * share / dt;
    float fLat = std::clamp(latNeeded, -latLimit, latLimit);

    // Along: drive and brake, up to the tyre's peak grip; beyond it the tyre spins or locks
    // and holds only the asymptote's grip.
    float motor = SafeTorque(motorTorque);
    float brakeForce = std::max(0.0f, SafeTorque(brakeTorque)) / radius;
    float fDrive = motor / radius;
    // Limited to what stops this wheel's share of the mass in one step, so braking cannot push the
    // body backwards.
    float fBrake = -std::copysign(std::min(brakeForce, std::fabs(vLong) * share / dt), vLong);
    float wanted = fDrive + fBrake;
    float peak = forwardFriction.extremumValue * forwardFriction.stiffness * load;
    float fLong = wanted;
    float slip = 0.0f;
    // With the default curve and a load of 3000 N the peak is 3000 N. Wanting 4000 N yields 1500 N
    // at slip 0.8; wanting 1500 N is met in full at slip 0.2.
    if (std::fabs(wanted) > peak) {
        fLong = std::copysign(forwardFriction.asymptoteValue * forwardFriction.stiffness * load, wanted);
        slip = std::copysign(forwardFriction.asymptoteSlip, wanted);
    } else if (peak > 0.0f) {
        slip = forwardFriction.extremumSlip * wanted / peak;
    }
    // Both directions share one grip budget.
    float budget = std::max(peak, sidewaysFriction.extremumValue * sidewaysFriction.stiffness * load);
    float total = std::sqrt(fLong * fLong + fLat * fLat);
    // Scaling both by one factor keeps the force's direction: 3000 N each way on a 3000 N budget
    // becomes about 2121 N each.
    if (total > budget && total > 0.0f) {
        fLong *= budget / total;
        fLat *= budget / total;
    }

    Vector3 force = up * load + forward * fLong + sideways * fLat;
    if (IsFinite(force)) {
        // Bullet takes the point of application relative to the centre of mass, in world axes.
        body.applyForce(ToBt(force), ToBt(ground.point) - body.getCenterOfMassPosition());
        // A movable body under the wheel takes the equal and opposite force.
        if (ground.rigidbody && !ground.rigidbody->isKinematic()) ground.rigidbody->AddForceAtPosition(-force, ground.point);
    }
    // Applying a force does not wake a sleeping Bullet body, so a driven wheel must.
    if (motor != 0.0f) body.activate(true);

    // The wheel counts as locked once the brake could stop its share of the mass within this step;
    // otherwise it rolls at ground speed plus slip.
    bool locked = brakeForce > 0.0f && std::fabs(vLong) * share / dt <= brakeForce;
    spin_ = locked ? 0.0f : (vLong + slip) / radius;
    spinAngle_ = std::fmod(spinAngle_ + spin_ * dt * kRadToDeg, 360.0f);
    hit_ = WheelHit{ground.point, n, forward, sideways, load, slip, vLat, ground.collider};
}

}  // namespace engine
