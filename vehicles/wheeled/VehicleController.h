#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/wheeled/WheelControl.h"

namespace game {

// A boardable vehicle on wheel colliders. While boarded (`isCanUse`) it turns the car input
// axes into motor torque, handbrake and steering on its wheels; boarded or not it spins and
// places the visible wheels, caps its horizontal speed, switches to a separate drag when
// nobody touches the pedals, and can be turned in the air from the keyboard. A vehicle whose
// set-up fails the creation check says why and stays inert.
class VehicleController : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rigibody;
    float normalDrag = 0.0f;
    std::string ThrottleAxisName = "Vertical";
    std::string SteeringAxisName = "Horizontal";
    std::string EBrakeButtonName = "Jump";
    bool isCanUse = false;
    int NumWheels = 0;
    std::vector<WheelControl> Wheels;
    float EBrakePower = 0.0f;
    float EBrakeStiffness = 2.0f;
    float NotCtrlGrag = 2.0f;
    engine::Vector3 CenterOfMass;
    bool HasInAirControl = false;
    float InAirYawSpeed = 0.0f;
    float InAirPitchSpeed = 0.0f;
    float InAirRollSpeed = 0.0f;
    bool LimitHorizontalVelocity = false;
    float MaxHorizontalVelocity = 0.0f;
    engine::Vector3 currentVelocity;

    bool IsInitialized() const { return isInitialized_; }
    bool OnGround() const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // The creation check: trims the wheel list, checks the axis names and every wheel, and
    // warns about set-ups that cannot work as meant. Runs once.
    void Initialize();
    void CheckAxis(const std::string& name, const char* what);
    // A control's value in the car input registry; an unnamed control reads 0.
    static float Read(const std::string& name);
    static float ReadRaw(const std::string& name);
    void DriveWheels();
    void TurnInAir(float dt);
    void PlaceWheelModels(float dt);

    bool isInitialized_ = true;
};

}  // namespace game
