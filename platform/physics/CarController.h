#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/DriverInput.h"

namespace engine {

class AudioClip;
class AudioSource;
class Rigidbody;
class SkidMarks;
class Transform;
class TruckTrailer;
class WheelCollider;

// The ready-made car: turns a DriverInput (read each fixed step from the car-input axes
// "Vertical" and "Horizontal" and the button "Jump" for the handbrake, unless useCarInput is
// off) into motor, brake and steer on its wheel colliders each fixed step, keeps the car under its top speed, lays skid marks where tyres slide and
// places the visible wheel models. It needs a Rigidbody on its object. Wheels not listed
// are found below it at wake-up: those ahead of the centre steer.
class CarController : public Behaviour {
public:
    bool canControl = true;       // off: inputs are ignored and the car brakes
    float topSpeed = 30.0f;       // metres per second
    float steerAngle = 30.0f;     // degrees at full lock
    float motorTorque = 1500.0f;  // newton metres per driven wheel at full throttle
    float brakeTorque = 3000.0f;  // per wheel at full brake
    float handbrakeTorque = 6000.0f;  // rear wheels
    float reverseSpeed = 8.0f;    // metres per second
    float downforce = 30.0f;      // newtons per metre per second of speed
    bool frontWheelDrive = false;
    bool rearWheelDrive = true;
    float skidSlip = 2.0f;  // sliding speed (m/s) above which a tyre leaves marks
    std::vector<Ref<WheelCollider>> frontWheels;
    std::vector<Ref<WheelCollider>> rearWheels;
    // Optional: one model per wheel, front wheels first, placed on the wheels' poses.
    std::vector<Ref<Transform>> wheelModels;
    Ref<SkidMarks> skidMarks;
    Ref<TruckTrailer> trailer;  // found below the car at wake-up when not set

    bool useCarInput = true;  // off: whoever drives sets `input` directly
    DriverInput input;
    // Pitch of the engine sound at standstill and at top speed.
    // The engine's running sound, looped at a pitch that follows the speed; without one the
    // engine sounds as silence.
    std::shared_ptr<AudioClip> engineSound;
    float idlePitch = 0.8f;
    float topPitch = 2.0f;

    // Every audio source a car creates is announced here, so the sound settings can mute it
    // with the sound switch and while time is frozen.
    static Event<AudioSource*>& audioSourceCreated();
    AudioSource* engineAudio() const { return engineAudio_.get(); }

    // Signed speed along the car's forward axis, metres per second.
    float forwardSpeed() const;
    float speed() const;

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Drive(Rigidbody& body, const DriverInput& in);
    void LayMarks();
    // The object's first Rigidbody, as GetComponent finds it; asked several times a step, so
    // kept while it lives (components only ever join at the end of the list).
    Rigidbody* body() const;

    std::vector<int> lastMarks_;
    Ref<AudioSource> engineAudio_;
    mutable Ref<Rigidbody> body_;
    bool missingBodyReported_ = false;
};

}  // namespace engine
