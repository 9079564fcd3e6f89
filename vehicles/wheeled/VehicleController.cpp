/*
 * Checks a vehicle's set-up once in Awake, then splits the running work between the physics step
 * and the frame. Awake stores the body's starting drag and each wheel's friction, which the later
 * steps restore from. FixedUpdate caps the speed and picks the drag, while Update feeds the wheel
 * colliders, turns the body in the air and finally poses the visible wheels. Both depend on
 * isInitialized_, which starts true and is only ever cleared.
 */
#include "vehicles/wheeled/VehicleController.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/input/CarInput.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Time.h"

namespace game {

namespace {

// Velocities at or beyond this angle from the nose roll the wheels backwards.
constexpr float kBackwardsAngle = 50.0f;
// In degrees: 49.9995 is not below 49.999, so it already counts as backwards.
constexpr float kAngleTolerance = 1e-3f;
// Degrees of spin per unit of distance travelled, whatever the wheel's radius.
constexpr float kWheelSpinFactor = 100.0f;

}  // namespace

// The drag has to be read here, before FixedUpdate starts overwriting it; read later, the coasting
// value could be taken for the normal one.
void VehicleController::Awake() {
    rigibody = GetComponent<engine::Rigidbody>();
    if (rigibody) normalDrag = rigibody->drag();
    Initialize();
    if (!isInitialized_)
        engine::Debug::LogError(
            engine::Format("VehicleController: There were problems initializing {0}. This class will not run.", name()),
            this);
    if (rigibody) rigibody->set_centerOfMass(CenterOfMass);
}

// An empty name means the vehicle does without that control, so it passes. The text in what takes
// the vehicle's name as {0} and the axis as {1}.
void VehicleController::CheckAxis(const std::string& axis, const char* what) {
    if (axis.empty() || engine::InputSystem::Current().HasAxis(axis)) return;
    engine::Debug::LogError(engine::Format(what, name(), axis), this);
    isInitialized_ = false;
}

// Errors clear isInitialized_ and stop the vehicle from running; warnings leave it working. Apart
// from a bad wheel count, a failure does not end the check, so one run reports every problem.
void VehicleController::Initialize() {
    using engine::Debug;
    using engine::Format;
    const std::string& me = name();
    if (!rigibody) {
        Debug::LogError(Format("VehicleController: {0} has no Rigidbody.", me), this);
        isInitialized_ = false;
    }
    // A list shorter than the wheels in use would leave wheels without a set-up.
    if (NumWheels < 0 || static_cast<int>(Wheels.size()) < NumWheels) {
        Debug::LogError(Format("VehicleController: {0} uses {1} wheels but lists {2}.", me, NumWheels,
                               static_cast<int>(Wheels.size())),
                        this);
        isInitialized_ = false;
        // The loop below indexes up to NumWheels and would run past the end of a shorter list.
        return;
    }
    // Later loops walk the whole list rather than counting to NumWheels, so extras must go: with 6
    // listed and 4 in use, the last two are dropped.
    if (static_cast<int>(Wheels.size()) > NumWheels) Wheels.resize(static_cast<size_t>(NumWheels));

    CheckAxis(ThrottleAxisName, "VehicleController: {0}'s throttle axis ({1}) is not a valid axis name.");
    CheckAxis(SteeringAxisName, "VehicleController: {0}'s steering axis ({1}) is not a valid axis name.");
    CheckAxis(EBrakeButtonName, "VehicleController: {0}'s e-brake button ({1}) is not a valid button name.");

    bool driven = false;
    bool steered = false;
    for (int i = 0; i < NumWheels; ++i) {
        WheelControl& w = Wheels[static_cast<size_t>(i)];
        if (w.Collider) {
            // Taken before DriveWheels first writes to the collider, so this is the grip to return
            // to when the handbrake is released.
            w.nomralStiffness = w.Collider->forwardFriction.stiffness;
            w.fwheelFrinctionCure = w.Collider->forwardFriction;
        }
        if (w.HasTorque) {
            if (w.Torque == 0.0f)
                Debug::LogWarning(Format("VehicleController: {0}'s wheel #{1} is set to have torque but no torque value.", me, i), this);
            else
                driven = true;
        }
        if (w.HasSteering) {
            if (w.SteerAngle == 0.0f)
                Debug::LogWarning(Format("VehicleController: {0}'s wheel #{1} is set to have steering but no steer angle.", me, i), this);
            else
                steered = true;
        }
        if (!w.Transform)
            Debug::LogWarning(Format("VehicleController: {0}'s wheel #{1} does not have an object.", me, i), this);
        if (!w.Collider) {
            Debug::LogError(Format("VehicleController: {0}'s wheel #{1} does not have a wheel collider.", me, i), this);
            isInitialized_ = false;
        }
    }

    auto warn = [&](bool when, const char* text) {
        if (when) Debug::LogWarning(Format(text, me), this);
    };
    warn(!ThrottleAxisName.empty() && !driven, "VehicleController: {0} has a throttle axis but no wheels with torque.");
    warn(ThrottleAxisName.empty() && driven, "VehicleController: {0} has wheels with torque but no throttle axis.");
    warn(!SteeringAxisName.empty() && !steered,
         "VehicleController: {0} has a steering axis but no wheels with steering angles.");
    warn(SteeringAxisName.empty() && steered,
         "VehicleController: {0} has wheels with steering angles but no steering axis.");
    warn(EBrakeButtonName.empty() && EBrakePower != 0.0f, "VehicleController: {0} has e-brake power but no e-brake button.");
    warn(!EBrakeButtonName.empty() && EBrakePower == 0.0f, "VehicleController: {0} has an e-brake button but no e-brake power.");
    bool airSpeeds = InAirYawSpeed != 0.0f || InAirPitchSpeed != 0.0f || InAirRollSpeed != 0.0f;
    warn(HasInAirControl && !airSpeeds, "VehicleController: {0} has in-air control but has no in-air speeds.");
    warn(!HasInAirControl && airSpeeds, "VehicleController: {0} has in-air speeds but does not have in-air control.");
    warn(LimitHorizontalVelocity && MaxHorizontalVelocity == 0.0f,
         "VehicleController: {0} has a maximum horizontal velocity of 0.");
}

// The button counts as 1 only while the axis reads exactly 0; an axis at 0.3 stays 0.3 with the
// button held.
float VehicleController::Read(const std::string& axis) {
    if (axis.empty()) return 0.0f;
    float value = engine::CarInput::GetAxis(axis);
    // The handbrake is an on-screen button as often as an axis.
    if (value == 0.0f && engine::CarInput::GetButton(axis)) value = 1.0f;
    return value;
}

float VehicleController::ReadRaw(const std::string& axis) {
    if (axis.empty() || !engine::InputSystem::Current().HasAxis(axis)) return 0.0f;
    return engine::Input::GetAxisRaw(axis);
}

// One touching wheel is enough, so in-air turning starts only once all have left the ground.
bool VehicleController::OnGround() const {
    for (const WheelControl& w : Wheels)
        if (w.Collider && w.Collider->isGrounded()) return true;
    return false;
}

void VehicleController::FixedUpdate() {
    if (!isInitialized_ || !rigibody) return;
    // Only x and z are scaled, so falling and jumping keep their speed. With a cap of 25, (30, -5,
    // 40) has a horizontal length of 50 and becomes (15, -5, 20). currentVelocity keeps the value
    // from before the cap.
    if (LimitHorizontalVelocity) {
        currentVelocity = rigibody->velocity();
        engine::Vector3 h(currentVelocity.x, 0.0f, currentVelocity.z);
        if (h.magnitude() > MaxHorizontalVelocity) {
            h = h.normalized() * MaxHorizontalVelocity;
            rigibody->set_velocity({h.x, currentVelocity.y, h.z});
        }
    }
    // Steering alone does not count as a pedal, so a coasting vehicle that is only steered gets
    // NotCtrlGrag.
    bool pedals = Read(ThrottleAxisName) != 0.0f || Read(EBrakeButtonName) != 0.0f;
    rigibody->set_drag(pedals ? normalDrag : NotCtrlGrag);
}

void VehicleController::Update() {
    if (!isInitialized_) return;
    float dt = engine::Time::deltaTime();
    // Left alone, the wheels keep whatever torque, brake and steering they had last.
    if (isCanUse) DriveWheels();
    if (HasInAirControl && !OnGround()) TurnInAir(dt);
    PlaceWheelModels(dt);
}

void VehicleController::DriveWheels() {
    float throttle = Read(ThrottleAxisName);
    float brake = Read(EBrakeButtonName);
    float steering = Read(SteeringAxisName);
    for (WheelControl& w : Wheels) {
        if (!w.Collider) continue;
        engine::WheelCollider& c = *w.Collider;
        c.motorTorque = w.Torque * throttle;
        if (w.HasEBrake) {
            c.brakeTorque = EBrakePower * brake;
            // Brake torque scales with the input but the grip switches fully: at brake 0.5 the
            // torque is half of EBrakePower, the stiffness all of EBrakeStiffness.
            w.fwheelFrinctionCure.stiffness = brake == 0.0f ? w.nomralStiffness : EBrakeStiffness;
            c.forwardFriction = w.fwheelFrinctionCure;
        }
        if (w.HasSteering) c.steerAngle = w.SteerAngle * steering;
    }
}

// Steering drives both yaw and roll. Each turn is about the body's own axes as the previous one
// left them, so the order matters. A negated angle about down is a positive one about up: steering
// 1 at speed 90 over 0.02 s yaws 1.8 degrees about up.
void VehicleController::TurnInAir(float dt) {
    float steering = ReadRaw(SteeringAxisName);
    float throttle = ReadRaw(ThrottleAxisName);
    engine::Transform* t = transform();
    t->Rotate(engine::Vector3::down(), -(steering * InAirYawSpeed * dt), engine::Space::Self);
    t->Rotate(engine::Vector3::right(), -(throttle * InAirPitchSpeed * dt), engine::Space::Self);
    t->Rotate(engine::Vector3::forward(), -(steering * InAirRollSpeed * dt), engine::Space::Self);
}

void VehicleController::PlaceWheelModels(float dt) {
    engine::Vector3 v = rigibody ? rigibody->velocity() : engine::Vector3();
    // At rest the angle is taken as 0, so the wheels count as rolling forward.
    float angle = v.sqrMagnitude() > 0.0f ? engine::Vector3::Angle(transform()->forward(), v) : 0.0f;
    // The angle of a velocity aimed at exactly the threshold comes out a hair either side.
    float direction = angle < kBackwardsAngle - kAngleTolerance ? kWheelSpinFactor : -kWheelSpinFactor;
    for (WheelControl& w : Wheels) {
        if (!w.Transform || !w.Collider) continue;
        // Speed is never negative, so direction alone gives the sign: 10 units per second over
        // 0.02 s adds 20 degrees going forward.
        w.Rotation += v.magnitude() * dt * direction;
        engine::Vector3 position;
        engine::Quaternion rotation;
        w.Collider->GetWorldPose(position, rotation);
        w.Transform->set_position(position);
        // The collider supplies only the position; its rotation is left unused in favour of the
        // accumulated spin and the steering angle DriveWheels set.
        w.Transform->set_localEulerAngles({w.Rotation, w.Collider->steerAngle, 0.0f});
    }
}

}  // namespace game
