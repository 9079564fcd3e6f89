#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelFrictionCurve.h"

namespace game {

// One wheel of a VehicleController: its collider, the visible wheel it turns and places,
// and what the wheel does with the controls. The stiffness and the curve are taken from the
// collider when the vehicle is created, so the handbrake can switch the grip and restore it.
struct WheelControl {
    engine::Ref<engine::WheelCollider> Collider;
    float nomralStiffness = 1.0f;
    engine::WheelFrictionCurve fwheelFrinctionCure;
    engine::Ref<engine::Transform> Transform;  // may be empty
    float Rotation = 0.0f;                     // degrees, accumulated, never wrapped
    float SteerAngle = 0.0f;                   // degrees at full steering
    float Torque = 0.0f;                       // at full throttle
    bool HasSteering = false;
    bool HasTorque = false;
    bool HasEBrake = false;
};

}  // namespace game
