/*
 * Turns driver input into steering, motor and brake values for a car's wheels. Each FixedUpdate
 * picks the input, lets Drive set the wheels and limit the body's speed, then lays skid marks and
 * tunes the engine pitch; LateUpdate moves the visible wheels to match. Wheels are numbered front
 * list first, then rear, and both lastMarks_ and wheelModels rely on that order.
 */
#include "platform/physics/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/input/CarInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/physics/WheelCollider.h"

namespace engine {

void CarController::Awake() {
    if (frontWheels.empty() && rearWheels.empty()) {
        for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) {
            // The wheel's centre in the car's own space: z = 1.4 goes to the front list, -1.3 or
            // exactly 0 to the rear.
            float z = transform()->InverseTransformPoint(w->transform()->TransformPoint(w->center())).z;
            (z > 0.0f ? frontWheels : rearWheels).emplace_back(w);
        }
    }
    if (!trailer) trailer = GetComponentInChildren<TruckTrailer>(true);

    GameObject* sound = GameObject::Create("EngineAudio");
    sound->transform()->SetParent(transform(), false);
    engineAudio_ = sound->AddComponent<AudioSource>();
    engineAudio_->clip = engineSound ? engineSound : AudioClip::Create("engine", 1.0f);
    engineAudio_->loop = true;
    engineAudio_->spatialBlend = 1.0f;
    engineAudio_->pitch = idlePitch;
    engineAudio_->Play();
    // Raised last, so listeners receive a source that is already set up and playing.
    audioSourceCreated().Invoke(engineAudio_.get());
}

Event<AudioSource*>& CarController::audioSourceCreated() {
    // One event shared by all cars, created on first use.
    static Event<AudioSource*> created;
    return created;
}

Rigidbody* CarController::body() const {
    // A failed lookup is not remembered, so a Rigidbody added later is still found.
    if (Rigidbody* kept = body_.get()) return kept;
    Rigidbody* found = GetComponent<Rigidbody>();
    body_.Reset(found);
    return found;
}

float CarController::forwardSpeed() const {
    Rigidbody* rb = body();
    // Signed: negative when rolling backwards, and 0 for a purely sideways slide, which speed()
    // does count.
    return rb ? Vector3::Dot(rb->velocity(), transform()->forward()) : 0.0f;
}

float CarController::speed() const {
    Rigidbody* rb = body();
    return rb ? rb->velocity().magnitude() : 0.0f;
}

void CarController::FixedUpdate() {
    Rigidbody* rb = body();
    if (!rb) {
        if (!missingBodyReported_) Debug::LogError("CarController needs a Rigidbody on its object", this);
        missingBodyReported_ = true;
        return;
    }
    // Overwrites `input` every step, so values set by other code only last while useCarInput is
    // off.
    if (useCarInput)
        input = {CarInput::GetAxis("Vertical"), CarInput::GetAxis("Horizontal"), CarInput::GetButton("Jump") ? 1.0f : 0.0f};
    DriverInput in = canControl ? input.Clamped() : DriverInput{0.0f, 0.0f, 0.0f};
    Drive(*rb, in);
    LayMarks();
    if (engineAudio_) {
        // Keeps the division below valid when topSpeed is zero or negative.
        const float top = topSpeed > 0.0f ? topSpeed : 1.0f;
        engineAudio_->pitch = Mathf::Lerp(idlePitch, topPitch, std::fabs(forwardSpeed()) / top);
    }
}

void CarController::Drive(Rigidbody& body, const DriverInput& in) {
    float v = forwardSpeed();
    float limit = std::max(0.0f, std::isfinite(topSpeed) ? topSpeed : 0.0f);
    float motor = 0.0f;
    // Without control the input is all zero, so neither pedal branch runs and the full brake
    // holds.
    float brake = canControl ? 0.0f : brakeTorque;
    // Pressing against the way the car rolls brakes first; only near standstill does the
    // pedal drive the other way.
    if (in.throttle > 0.0f) {
        if (v < -0.5f) brake = in.throttle * brakeTorque;
        // The pull fades over the last metre per second, so the cap below rarely bites.
        else motor = in.throttle * motorTorque * std::clamp(limit - v, 0.0f, 1.0f);
    } else if (in.throttle < 0.0f) {
        // With reverseSpeed 8 and v = -7.5 the factor is 0.5, half the torque; at -8 it is 0. The
        // negative throttle makes the torque negative.
        if (v > 0.5f) brake = -in.throttle * brakeTorque;
        else motor = in.throttle * motorTorque * std::clamp(std::min(reverseSpeed, limit) + v, 0.0f, 1.0f);
    }
    float steer = in.steer * (std::isfinite(steerAngle) ? steerAngle : 0.0f);
    for (auto& ref : frontWheels) {
        if (WheelCollider* w = ref.get()) {
            w->steerAngle = steer;
            w->motorTorque = frontWheelDrive ? motor : 0.0f;
            w->brakeTorque = brake;
        }
    }
    for (auto& ref : rearWheels) {
        if (WheelCollider* w = ref.get()) {
            w->steerAngle = 0.0f;
            w->motorTorque = rearWheelDrive ? motor : 0.0f;
            // The stronger of the two, not their sum: brake 300 and handbrake 500 give 500.
            w->brakeTorque = std::max(brake, in.handbrake * handbrakeTorque);
        }
    }
    // The top speed is a hard cap: no slope or push takes the car past it.
    Vector3 velocity = body.velocity();
    // Scales the whole velocity and keeps its direction: (30, 0, 40) has length 50, so a limit of
    // 40 makes it (24, 0, 32). A limit of 0 leaves the velocity alone.
    if (velocity.magnitude() > limit && limit > 0.0f) body.set_velocity(velocity.normalized() * limit);
    if (downforce > 0.0f && std::isfinite(downforce))
        body.AddForce(-transform()->up() * (downforce * std::fabs(v)));
}

void CarController::LayMarks() {
    SkidMarks* marks = skidMarks.get();
    if (!marks) return;
    size_t count = frontWheels.size() + rearWheels.size();
    // Holds each wheel's latest mark, -1 meaning there is none to continue from. New entries start
    // at -1 and existing ones are kept.
    lastMarks_.resize(count, -1);
    for (size_t i = 0; i < count; ++i) {
        WheelCollider* w = (i < frontWheels.size() ? frontWheels[i] : rearWheels[i - frontWheels.size()]).get();
        WheelHit hit;
        if (!w || !w->GetGroundHit(hit)) {
            // A wheel off the ground breaks its trail, so the next mark does not join up across
            // the gap.
            lastMarks_[i] = -1;
            continue;
        }
        // Forward slip counts double: 0.2 sideways and 0.15 forward give 0.3.
        float slide = std::max(std::fabs(hit.sidewaysSlip), std::fabs(hit.forwardSlip) * 2.0f);
        if (slide < skidSlip) {
            lastMarks_[i] = -1;
            continue;
        }
        // With skidSlip 0.4, a slide of 0.6 gives 0.2 / 0.4 = 0.5, and 0.8 or more is fully
        // opaque. The 0.1 floor avoids dividing by zero.
        float opacity = std::clamp((slide - skidSlip) / std::max(skidSlip, 0.1f), 0.2f, 1.0f);
        lastMarks_[i] = marks->AddSkidMark(hit.point, hit.normal, opacity, lastMarks_[i]);
    }
}

void CarController::LateUpdate() {
    size_t i = 0;
    auto place = [&](const std::vector<Ref<WheelCollider>>& list) {
        for (auto& ref : list) {
            Transform* model = i < wheelModels.size() ? wheelModels[i].get() : nullptr;
            // Advanced before the check, so a missing wheel or model does not shift the later
            // pairs. With two front wheels, wheelModels[2] belongs to the first rear one.
            ++i;
            WheelCollider* w = ref.get();
            if (!model || !w) continue;
            Vector3 pos;
            Quaternion rot;
            w->GetWorldPose(pos, rot);
            model->SetPositionAndRotation(pos, rot);
        }
    };
    place(frontWheels);
    place(rearWheels);
}

}  // namespace engine
