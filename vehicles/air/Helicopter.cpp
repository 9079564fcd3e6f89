/*
 * Runs a two-state flight model in the physics step, with input read directly from the axes. In
 * Land the climb axis only winds powerValue up or down; reaching 1 switches to Fly, which turns
 * gravity off and starts a looping bob on the visible body. In Fly the axes become accelerations
 * on the rigid body, and powerValue is left as it is. Pushing the climb axis positive with ground
 * in range returns to Land and undoes both changes.
 */
#include "vehicles/air/Helicopter.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTween.h"

namespace game {
namespace {

constexpr float kMaxTilt = 30.0f;
constexpr float kHoverHeight = 0.5f;

}  // namespace

void Helicopter::Start() { rigibody = gameObject()->GetComponent<engine::Rigidbody>(); }

void Helicopter::FixedUpdate() {
    if (!isCanUse || !rigibody) return;
    const float dt = engine::Time::fixedDeltaTime();
    const float climb = engine::CarInput::GetAxis("LeftVertical");
    if (state == HelicoperState::Land) LandStep(climb, dt);
    // Not an else: the step that reaches full power in LandStep also runs its first FlyStep.
    if (state == HelicoperState::Fly) FlyStep(climb, dt);
    // Sinking is required as well as ground, since at lift-off the ground is still within reach
    // and would end the flight at once.
    if (climb > 0.0f && GroundBelow()) {
        hover_.Kill(false);
        state = HelicoperState::Land;
        rigibody->set_useGravity(true);
    }
}

void Helicopter::LandStep(float climb, float dt) {
    if (climb < 0.0f) {
        // At the default powerSpeed of 0.1 per second, going from 0 to full power takes 10
        // seconds.
        powerValue = engine::Mathf::MoveTowards(powerValue, 1.0f, powerSpeed * dt);
        // The exact comparison works because MoveTowards stops on its target instead of passing
        // it.
        if (powerValue == 1.0f) {
            state = HelicoperState::Fly;
            rigibody->set_useGravity(false);
            if (body) {
                hover_ = engine::TransformTween::LocalMoveY(body->transform(), kHoverHeight, 1.0f)
                             .SetEase(engine::Ease::InOutSine)
                             .SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
    } else {
        powerValue = engine::Mathf::MoveTowards(powerValue, 0.0f, powerSpeed * dt);
    }
}

void Helicopter::FlyStep(float climb, float dt) {
    using engine::ForceMode;
    const float side = engine::CarInput::GetAxis("Horizontal");
    const float ahead = engine::CarInput::GetAxis("Vertical");
    engine::Transform* self = transform();
    // Climb input is negative for up, hence the minus: -1 gives +upAcceleration along the
    // helicopter's own up axis.
    rigibody->AddForce(-self->up() * (upAcceleration * climb), ForceMode::Acceleration);
    // The bank is eased on the body's local angles, while the forces below take their directions
    // from this object's transform.
    bodyAngle.z = engine::Mathf::Lerp(bodyAngle.z, side * -kMaxTilt, 2.0f * dt);
    bodyAngle.x = engine::Mathf::Lerp(bodyAngle.x, ahead * kMaxTilt, dt);
    if (body) body->transform()->set_localEulerAngles(bodyAngle);
    rigibody->AddForce(self->right() * side * sideAcceleration, ForceMode::Acceleration);
    rigibody->AddForce(self->forward() * ahead * forwardAcceleration, ForceMode::Acceleration);
    rigibody->AddTorque({0.0f, engine::CarInput::GetAxis("LeftHorizontal"), 0.0f}, ForceMode::Acceleration);
    Right();
    const engine::Vector3 v = rigibody->velocity();
    // Limits the length and not each axis, so the direction is kept: at a maxSpeed of 10, a speed
    // of 20 is halved on every axis.
    if (v.magnitude() > maxSpeed) rigibody->set_velocity(v.normalized() * maxSpeed);
}

void Helicopter::Right() {
    // Angles read 0..360, so the offset from 180 is largest near level and flips sign where
    // the angle wraps: the push always turns the helicopter back toward level.
    const engine::Vector3 e = transform()->eulerAngles() - engine::Vector3(180.0f, 180.0f, 180.0f);
    // A roll of 10 gives -170 and a roll of 350 gives +170, so each is pushed to its nearer level;
    // at the default stableValue that is 0.017 per step.
    if (e.z != 0.0f) rigibody->AddTorque(transform()->forward() * e.z * stableValue, engine::ForceMode::VelocityChange);
    if (e.x != 0.0f) rigibody->AddTorque(transform()->right() * e.x * stableValue, engine::ForceMode::VelocityChange);
}

bool Helicopter::GroundBelow() const {
    // The helicopter's own colliders are under the probe's start; only other things count.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(transform()->position(), engine::Vector3::down(), landDetectDistance)) {
        // Static ground reports no rigid body and so counts; this relies on rigibody being set,
        // which FixedUpdate checks first.
        if (hit.rigidbody != rigibody.get() && !(hit.collider && hit.collider->isTrigger())) return true;
    }
    return false;
}

}  // namespace game
