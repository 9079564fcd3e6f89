/*
 * Moves and turns an agent from the acceleration that Vehicle computes. Start must run the base
 * Start, which collects the steerings and sets the squared speed limit used here.
 */
#include "vehicles/steering/AILocomotion.h"

#include "platform/anim/Animation.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

// Spherical interpolation of a direction from `from` toward `to`, by the fraction t.
engine::Vector3 TurnToward(const engine::Vector3& from, const engine::Vector3& to, float t) {
    // The result keeps the length of `from`; a t of 0.25 covers a quarter of the angle between the
    // two directions.
    const engine::Quaternion full = engine::Quaternion::FromToRotation(from, to);
    return engine::Quaternion::Slerp(engine::Quaternion::identity(), full, t) * from;
}

}  // namespace

void AILocomotion::Start() {
    controller = gameObject()->GetComponent<engine::CharacterController>();
    theRigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    moveDistance = engine::Vector3::zero();
    Vehicle::Start();
}

void AILocomotion::FixedUpdate() {
    const float h = engine::Time::fixedDeltaTime();
    velocity += acceleration * h;
    // Compares squares to avoid a root. sqrMaxSpeed is computed in Vehicle::Start, so changing
    // maxSpeed later does not move this threshold.
    if (velocity.sqrMagnitude() > sqrMaxSpeed) velocity = velocity.normalized() * maxSpeed;
    moveDistance = velocity * h;
    if (isPlanar) {
        moveDistance.y = 0.0f;
        velocity.y = 0.0f;
    }
    engine::Transform* self = transform();
    if (controller) {
        // The character mover takes a velocity, while the other two branches apply moveDistance,
        // which is already scaled by the step.
        controller->SimpleMove(velocity);
    } else if (!theRigidbody || theRigidbody->isKinematic()) {
        self->set_position(self->position() + moveDistance);
    } else {
        theRigidbody->MovePosition(theRigidbody->position() + moveDistance);
    }
    // Below a speed of about 0.003 the direction means little, so the agent keeps its facing.
    if (velocity.sqrMagnitude() > 0.00001f) {
        const engine::Vector3 f = TurnToward(self->forward(), velocity, damping * h);
        // A free-flying agent keeps its facing; a ground agent turns on the ground plane.
        if (isPlanar) self->set_forward({f.x, 0.0f, f.z});
        if (animal) {
            if (auto* clips = animal->GetComponent<engine::Animation>()) clips->CrossFade("walk");
        }
    }
}

}  // namespace game
