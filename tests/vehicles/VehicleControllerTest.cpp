/*
 * Checks the wheeled vehicle controller together with the components that read from it, the wheel
 * follower and the engine sound. Each test builds a truck through Make, which applies the test's
 * changes before the truck is activated, so the creation check sees the final set-up. Tests then
 * write axes, step the world and read wheel colliders, the rigid body, model transforms or the
 * log. Boarding is the isCanUse flag: it gates the wheel controls, while drag and turning in the
 * air respond without it. Wheels 0 and 1 are the steering front pair, 2 and 3 the driven rear
 * pair.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "VehicleWorld.h"
#include "platform/input/CarInput.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Time.h"
#include "vehicles/wheeled/AudioCtrl.h"
#include "shell/TimeManager.h"
#include "vehicles/wheeled/VehicleController.h"
#include "vehicles/wheeled/WheelFollow.h"

namespace game::vehicles_test {
namespace {

using engine::CarInput;
using engine::GameObject;
using engine::Vector3;

// A four-wheeled truck built in code, floating without gravity unless a test wants the
// ground: front wheels steer, rear wheels drive and take the handbrake.
class Truck : public VehicleWorld {
protected:
    // One Step is 0.02 s, and the expected amounts per step below are worked out from that.
    Truck() { world.set_frameTime(0.02); }

    // Builds the truck inactive and activates it last, so the controller wakes with its body,
    // wheels and the test's changes in place. Activated earlier, it would check a half-built
    // vehicle.
    VehicleController* Make(const std::function<void(VehicleController&)>& setUp = {}, bool floating = true) {
        GameObject* go = world.Create("Truck");
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>()->set_size({1.8f, 0.8f, 4.0f});
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->set_mass(1000.0f);
        rb->set_drag(0.1f);
        rb->set_useGravity(!floating);
        auto* v = go->AddComponent<VehicleController>();
        v->NumWheels = 4;
        v->EBrakePower = 3000.0f;
        v->CenterOfMass = {0, -0.3f, 0};
        int i = 0;
        // The outer loop goes front to rear and the inner one from negative to positive x. Tests
        // address wheels by this order, so changing it would swap the steering and driven indexes.
        for (float z : {1.3f, -1.3f})
            for (float x : {-0.8f, 0.8f}) {
                GameObject* w = Child(go, "Wheel" + std::to_string(i));
                w->transform()->set_localPosition({x, 0.0f, z});
                auto* collider = w->AddComponent<engine::WheelCollider>();
                collider->radius = 0.4f;
                collider->forwardFriction.stiffness = 1.5f;
                // The index advances here, after the wheel has used it, so a wheel and its model
                // carry the same number.
                GameObject* model = Child(go, "Model" + std::to_string(i++));
                WheelControl c;
                c.Collider = collider;
                c.Transform = model->transform();
                bool front = z > 0;
                c.HasSteering = front;
                c.SteerAngle = front ? 30.0f : 0.0f;
                c.HasTorque = !front;
                c.Torque = front ? 0.0f : 800.0f;
                c.HasEBrake = !front;
                v->Wheels.push_back(c);
            }
        // Runs after the defaults are filled in, so a test can override any of them, or break one
        // on purpose.
        if (setUp) setUp(*v);
        go->SetActive(true);
        return v;
    }
    std::vector<std::string> Warnings() { return world.log().Messages(engine::LogType::Warning); }
};

TEST_F(Truck, AGoodSetUpPassesTheCheckSilentlyAndRecordsTheGrip) {
    VehicleController* v = Make();
    EXPECT_TRUE(v->IsInitialized());
    EXPECT_TRUE(Errors().empty());
    // The streamed message is evaluated only when the expectation fails, that is when there is a
    // warning, so front() is not called on an empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    // The collider's stiffness at creation is remembered, because the handbrake changes it later
    // and releasing it has to bring this value back.
    EXPECT_FLOAT_EQ(v->Wheels[2].nomralStiffness, 1.5f);
    EXPECT_FLOAT_EQ(v->Wheels[2].fwheelFrinctionCure.stiffness, 1.5f);
    EXPECT_EQ(v->rigibody->centerOfMass(), Vector3(0, -0.3f, 0));
    // The body's own drag is remembered as well; it is the value used while a pedal is pressed.
    EXPECT_FLOAT_EQ(v->normalDrag, 0.1f);
}

// One set-up fault and what the check must make of it. Further messages are tolerated when lines
// are listed, but an empty list demands a completely silent log.
struct CheckCase {
    const char* what;
    std::function<void(VehicleController&)> setUp;
    std::vector<std::string> lines;  // every one must be logged, as warning or error
    bool initialized;
};

TEST_F(Truck, TheCreationCheckNamesEveryFault) {
    const std::string fail = "VehicleController: There were problems initializing Truck. This class will not run.";
    // The faults fall into two groups: those whose lines include the fail message stop the vehicle
    // from initializing, and the rest are reported while the vehicle still runs.
    const std::vector<CheckCase> cases = {
        {"extra entries are trimmed",
         [](VehicleController& v) { v.Wheels.push_back(v.Wheels[0]); }, {}, true},
        {"too few entries", [](VehicleController& v) { v.NumWheels = 5; }, {fail}, false},
        {"unknown throttle axis", [](VehicleController& v) { v.ThrottleAxisName = "Gas"; },
         {"VehicleController: Truck's throttle axis (Gas) is not a valid axis name.", fail}, false},
        {"unknown steering axis", [](VehicleController& v) { v.SteeringAxisName = "Wheel"; },
         {"VehicleController: Truck's steering axis (Wheel) is not a valid axis name.", fail}, false},
        {"unknown handbrake", [](VehicleController& v) { v.EBrakeButtonName = "Brake"; },
         {"VehicleController: Truck's e-brake button (Brake) is not a valid button name.", fail}, false},
        {"wheel without collider", [](VehicleController& v) { v.Wheels[1].Collider = nullptr; },
         {"VehicleController: Truck's wheel #1 does not have a wheel collider.", fail}, false},
        {"wheel without object", [](VehicleController& v) { v.Wheels[3].Transform = nullptr; },
         {"VehicleController: Truck's wheel #3 does not have an object."}, true},
        {"torque flag without torque",
         [](VehicleController& v) {
             // Both driven wheels lose their torque. With one left at 800 the truck would still
             // have a wheel with torque, and the truck-wide warning would not apply.
             v.Wheels[2].Torque = 0;
             v.Wheels[3].Torque = 0;
         },
         {"VehicleController: Truck's wheel #2 is set to have torque but no torque value.",
          "VehicleController: Truck has a throttle axis but no wheels with torque."},
         true},
        {"torque without throttle", [](VehicleController& v) { v.ThrottleAxisName.clear(); },
         {"VehicleController: Truck has wheels with torque but no throttle axis."}, true},
        {"steering flag without angle",
         [](VehicleController& v) {
             // Both front wheels are zeroed for the same reason: the second message is about the
             // truck having no steering angle at all.
             v.Wheels[0].SteerAngle = 0;
             v.Wheels[1].SteerAngle = 0;
         },
         {"VehicleController: Truck's wheel #0 is set to have steering but no steer angle.",
          "VehicleController: Truck has a steering axis but no wheels with steering angles."},
         true},
        {"steering without axis", [](VehicleController& v) { v.SteeringAxisName.clear(); },
         {"VehicleController: Truck has wheels with steering angles but no steering axis."}, true},
        {"brake power without button", [](VehicleController& v) { v.EBrakeButtonName.clear(); },
         {"VehicleController: Truck has e-brake power but no e-brake button."}, true},
        {"button without brake power", [](VehicleController& v) { v.EBrakePower = 0; },
         {"VehicleController: Truck has an e-brake button but no e-brake power."}, true},
        {"air control without speeds", [](VehicleController& v) { v.HasInAirControl = true; },
         {"VehicleController: Truck has in-air control but has no in-air speeds."}, true},
        {"air speeds without control", [](VehicleController& v) { v.InAirRollSpeed = 10; },
         {"VehicleController: Truck has in-air speeds but does not have in-air control."}, true},
        {"zero speed cap", [](VehicleController& v) { v.LimitHorizontalVelocity = true; },
         {"VehicleController: Truck has a maximum horizontal velocity of 0."}, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or a line logged by an earlier truck could satisfy this one,
        // since all of them have the same name.
        world.log().Clear();
        VehicleController* v = Make(c.setUp);
        EXPECT_EQ(v->IsInitialized(), c.initialized);
        for (const std::string& line : c.lines) EXPECT_TRUE(world.log().Contains(line)) << line;
        if (c.lines.empty()) EXPECT_TRUE(world.log().Entries().empty());
        // A vehicle that initialized has exactly NumWheels entries, so the case with a fifth wheel
        // must have dropped it.
        if (c.initialized) EXPECT_EQ(v->Wheels.size(), 4u);
        engine::Object::DestroyImmediate(v->gameObject());
    }
}

TEST_F(Truck, AFailedCheckLeavesTheVehicleInert) {
    VehicleController* v = Make([](VehicleController& c) {
        // Six wheels are claimed and four are listed. The truck is boarded and given full
        // throttle, so a working controller would put 800 on the rear wheel.
        c.NumWheels = 6;
        c.isCanUse = true;
    });
    EXPECT_TRUE(world.log().Contains("VehicleController: Truck uses 6 wheels but lists 4.", engine::LogType::Error));
    CarInput::SetAxis("Vertical", 1.0f);
    world.Step(5);
    EXPECT_FLOAT_EQ(v->Wheels[2].Collider->motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(v->rigibody->drag(), 0.1f) << "no drag switch either";
}

TEST_F(Truck, BoardedWheelsFollowTheControlsAndKeepTheirLastSettingsWhenLeft) {
    VehicleController* v = Make([](VehicleController& c) { c.isCanUse = true; });
    CarInput::SetAxis("Vertical", 0.5f);
    CarInput::SetAxis("Horizontal", -1.0f);
    CarInput::SetAxis("Jump", 0.5f);
    // One step carries the inputs to the wheels: half throttle of 800 is 400, half handbrake of
    // 3000 is 1500, and full left of 30 degrees is -30.
    world.Step(1);
    engine::WheelCollider& rear = *v->Wheels[2].Collider;
    engine::WheelCollider& front = *v->Wheels[0].Collider;
    EXPECT_FLOAT_EQ(rear.motorTorque, 400.0f);
    EXPECT_FLOAT_EQ(rear.brakeTorque, 1500.0f) << "half the handbrake, half the power";
    EXPECT_FLOAT_EQ(rear.forwardFriction.stiffness, 2.0f) << "any handbrake switches the grip";
    EXPECT_FLOAT_EQ(front.steerAngle, -30.0f);
    EXPECT_FLOAT_EQ(front.brakeTorque, 0.0f) << "front wheels have no handbrake";

    CarInput::SetAxis("Jump", 0.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(rear.forwardFriction.stiffness, 1.5f) << "grip back to what it was";

    // The inputs are zeroed after leaving. If the controller still wrote to the wheels, torque and
    // steering would fall to 0 instead of keeping their values.
    v->isCanUse = false;
    CarInput::SetAxis("Vertical", 0.0f);
    CarInput::SetAxis("Horizontal", 0.0f);
    world.Step(3);
    EXPECT_FLOAT_EQ(rear.motorTorque, 400.0f) << "nobody aboard changes nothing";
    EXPECT_FLOAT_EQ(front.steerAngle, -30.0f);
}

// Nobody is aboard here. Without throttle or handbrake the body gets NotCtrlGrag, 3; either input
// brings back the recorded 0.1.
TEST_F(Truck, DragSwitchesWithThePedalsBoardedOrNot) {
    VehicleController* v = Make([](VehicleController& c) { c.NotCtrlGrag = 3.0f; });
    world.Step(2);
    EXPECT_FLOAT_EQ(v->rigibody->drag(), 3.0f);
    CarInput::SetAxis("Vertical", 0.2f);
    world.Step(1);
    EXPECT_FLOAT_EQ(v->rigibody->drag(), 0.1f);
    CarInput::SetAxis("Vertical", 0.0f);
    CarInput::SetAxis("Jump", 1.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(v->rigibody->drag(), 0.1f) << "the handbrake counts as a pedal";
}

TEST_F(Truck, TheSpeedCapTrimsOnlyTheHorizontalVelocity) {
    VehicleController* v = Make([](VehicleController& c) {
        c.LimitHorizontalVelocity = true;
        c.MaxHorizontalVelocity = 5.0f;
        // No pedal is pressed, so this is the drag in force. At zero it leaves the cap as the one
        // thing slowing the truck.
        c.NotCtrlGrag = 0.0f;
    });
    v->rigibody->set_drag(0.0f);
    world.Step(1);
    // The horizontal speed is 10, from 6 and 8, so a cap of 5 halves both to 3 and 4. The ratio
    // stays 0.75 and the vertical 3 is untouched.
    v->rigibody->set_velocity({6.0f, 3.0f, 8.0f});
    world.Step(1);
    Vector3 vel = v->rigibody->velocity();
    EXPECT_NEAR(Vector3(vel.x, 0, vel.z).magnitude(), 5.0f, 1e-3f);
    EXPECT_NEAR(vel.x / vel.z, 0.75f, 1e-3f) << "the direction is kept";
    EXPECT_NEAR(vel.y, 3.0f, 1e-3f);
}

TEST_F(Truck, WheelModelsRollBackwardsFromFiftyDegreesOn) {
    struct Case {
        float degrees;
        bool forward;
    };
    for (Case c : {Case{0, true}, Case{49.5f, true}, Case{50, false}, Case{180, false}}) {
        SCOPED_TRACE(c.degrees);
        // A fresh truck for each angle, so its heading and velocity do not carry over from the
        // case before.
        VehicleController* v = Make([](VehicleController& x) { x.NotCtrlGrag = 0.0f; });
        world.Step(1);
        float r = c.degrees * 0.017453292f;
        // The truck faces along z, so the velocity points the given number of degrees away from
        // its nose, at 2 m/s.
        v->rigibody->set_velocity(Vector3(std::sin(r), 0.0f, std::cos(r)) * 2.0f);
        // Rotation accumulates over the vehicle's life, so the change across one step is measured
        // rather than the value itself.
        float before = v->Wheels[3].Rotation;
        world.Step(1);
        float turned = v->Wheels[3].Rotation - before;
        // 2 m/s for 0.02 s times 100 is 4 degrees at every angle. The whole speed counts, not its
        // forward part, and the angle decides nothing but the sign.
        EXPECT_NEAR(std::fabs(turned), 2.0f * 0.02f * 100.0f, 0.05f);
        EXPECT_EQ(turned > 0, c.forward);
        Vector3 pos;
        engine::Quaternion rot;
        v->Wheels[3].Collider->GetWorldPose(pos, rot);
        EXPECT_EQ(v->Wheels[3].Transform->position(), pos) << "the model sits on the wheel";
        engine::Object::DestroyImmediate(v->gameObject());
    }
}

TEST_F(Truck, InTheAirTheKeysTurnTheVehicleBoardedOrNot) {
    VehicleController* v = Make([](VehicleController& c) {
        c.HasInAirControl = true;
        c.InAirYawSpeed = 90.0f;
        c.InAirPitchSpeed = 45.0f;
    });
    world.Step(1);
    // Air control applies off the ground, so the test means nothing if a wheel touches something.
    ASSERT_FALSE(v->OnGround());
    CarInput::SetAxis("Horizontal", -1.0f);  // the registry is not what turns it in the air
    world.Advance(0.5);
    EXPECT_NEAR(v->transform()->eulerAngles().y, 0.0f, 0.5f);
    CarInput::SetAxis("Horizontal", 0.0f);

    // The same axis name exists in two places. In the air the controller listens to the input
    // system, while the value set through CarInput a moment ago turned nothing.
    engine::InputSystem::Current().SetAxisValue("Horizontal", 1.0f);
    world.Advance(0.5);
    // 90 degrees a second for half a second is 45; the tolerance of 2 is slightly more than the
    // 1.8 degrees of one step.
    EXPECT_NEAR(v->transform()->eulerAngles().y, 45.0f, 2.0f) << "steering right yaws right";
    engine::InputSystem::Current().SetAxisValue("Horizontal", 0.0f);
    engine::InputSystem::Current().SetAxisValue("Vertical", 1.0f);
    world.Advance(0.5);
    // 45 degrees a second for half a second is 22.5 degrees, whose sine is about 0.38, so 0.3
    // leaves a margin.
    EXPECT_GT(v->transform()->forward().y, 0.3f) << "throttle pitches the nose up";
}

TEST_F(Truck, AFollowerSitsOnItsWheelsPose) {
    VehicleController* v = Make([](VehicleController& c) { c.isCanUse = true; });
    // The follower is a separate object, not a child of the truck, so it can reach the wheel's
    // pose only by copying it.
    auto* follow = world.Create("Mudguard")->AddComponent<WheelFollow>();
    follow->wheel = v->Wheels[0].Collider;
    CarInput::SetAxis("Horizontal", 1.0f);
    // By the second step the steer angle from the first is already on the collider for the
    // follower to read.
    world.Step(2);
    Vector3 pos;
    engine::Quaternion rot;
    v->Wheels[0].Collider->GetWorldPose(pos, rot);
    EXPECT_EQ(follow->transform()->position(), pos);
    EXPECT_NEAR(engine::Quaternion::Angle(follow->transform()->rotation(), rot), 0.0f, 0.01f);
    EXPECT_NEAR(follow->transform()->eulerAngles().y, 30.0f, 0.5f) << "steered with the wheel";
}

TEST_F(Truck, TheEngineSoundRisesWithSpeedAndFallsSilentInAPause) {
    VehicleController* v = Make([](VehicleController& c) { c.NotCtrlGrag = 0.0f; });
    // Both drag settings are zeroed, because the throttle used below would otherwise bring back
    // the recorded 0.1.
    v->normalDrag = 0.0f;
    auto* sound = v->gameObject()->AddComponent<AudioCtrl>();
    sound->lowClip = engine::AudioClip::Create("Idle", 2.0f);
    sound->hightClip = engine::AudioClip::Create("Run", 2.0f);
    world.Step(1);
    ASSERT_TRUE(sound->runSound && sound->motoSound);
    EXPECT_TRUE(sound->runSound->loop && sound->runSound->isPlaying());
    EXPECT_FLOAT_EQ(sound->motoSound->pitch, 0.6f);
    EXPECT_FLOAT_EQ(sound->motoSound->spatialBlend, 0.5f);
    // Starts from silence, so the volume at the end has to come from the climb in the loop.
    sound->runSound->volume = 0.0f;
    CarInput::SetAxis("Vertical", 1.0f);
    v->rigibody->set_drag(0.0f);
    for (int i = 0; i < 60; ++i) {
        // Written again before every step, so the throttle cannot build up speed and the sound
        // sees a steady 6 m/s. Sixty steps are 1.2 s, enough to climb from 0 to 1 at one unit a
        // second.
        v->rigibody->set_velocity({0, 0, 6.0f});
        world.Step(1);
    }
    EXPECT_NEAR(sound->pitch, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(sound->runSound->pitch, sound->pitch);
    EXPECT_NEAR(sound->runSound->volume, 1.0f, 1e-4f) << "full at 6 m/s";
    EXPECT_NEAR(sound->motoSound->volume, 0.0f, 1e-4f);

    // A time scale of zero is the pause. Both layers drop to silence within one step rather than
    // fading at the usual rate.
    TimeManager::set_scale(0.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(sound->runSound->volume, 0.0f);
    EXPECT_FLOAT_EQ(sound->motoSound->volume, 0.0f);
    // Restored before the last check, since the volumes climb again only while time runs, and a
    // scale of zero should not outlast the test.
    TimeManager::set_scale(1.0f);
    CarInput::SetAxis("Vertical", 0.0f);
    world.Step(1);
    EXPECT_NEAR(sound->motoSound->volume, 0.02f, 1e-4f) << "back up from silence at one unit a second";
}

}  // namespace
}  // namespace game::vehicles_test
