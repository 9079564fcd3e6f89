/*
 * Starts the whole game in its play scene, puts the real player car on an empty piece of ground
 * and lets a script file drive it for five seconds. A `SmoothFollow` rig is attached by hand and
 * follows the car. The test then compares start and end poses with wide bounds, because the path
 * comes from the physics simulation. Errors are collected until the host is destroyed, so shutdown
 * is checked too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/testing/TempFolder.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/look/PartyBus.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The shipped player car in the play scene of the real game, driven by a script through the
// car input axes: full throttle, then steering to the right from the second second on.
TEST(PlayerCar, DrivesForwardAndTurnsWithTheCameraBehindIt) {
    engine::testing::TempFolder data;
    // Declared outside the inner block so that the capture outlives the host and records what is
    // logged while it shuts down.
    engine::LogCapture log;
    std::string script = data / "drive.txt";
    // Each script line gives a time in seconds, the word axis, the axis name and its value. The
    // file is closed at the end of this statement, before the host is built.
    std::ofstream(script) << "0.0 axis Vertical 1\n2.0 axis Horizontal 0.7\n";
    GameHost::Options o = test_support::ShippedGame(data);
    o.startScene = "ingame";
    o.scriptFile = script;
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        // One frame lets the start scene come up before objects are added to it.
        host.Run(1, 1.0 / 60.0);

        GameObject* ground = GameObject::Create("Ground");
        const Vector3 lot = test_support::ClearOfEveryLevel();
        // The box is 1 high, so lowering its centre by 0.5 puts the surface exactly at the height
        // of `lot`.
        ground->transform()->set_position(lot + Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->set_size({400, 1, 400});

        auto* carTemplate = engine::Resources::Load<engine::ObjectTemplate>("Bus/car1");
        ASSERT_NE(carTemplate, nullptr);
        // Starting 0.2 above the surface lets the car settle onto its wheels instead of beginning
        // inside the ground.
        GameObject* car = engine::Instantiate(carTemplate, lot + Vector3(0, 0.2f, 0), engine::Quaternion::identity());
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->tag(), "Player");
        auto* controller = car->GetComponent<engine::CarController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(car->GetComponent<PartyBus>(), nullptr);
        EXPECT_FLOAT_EQ(controller->topSpeed, 60.0f) << "tuned from the car record";
        EXPECT_FLOAT_EQ(controller->steerAngle, 30.0f);
        ASSERT_NE(car->transform()->Find("ParkCube"), nullptr);

        GameObject* rig = GameObject::Create("CameraRig");
        GameObject* anchor = GameObject::Create("AnchorPoint");
        // The camera sits on a child named "AnchorPoint", which the follow component finds for
        // itself, as the last check in this block confirms.
        anchor->transform()->SetParent(rig->transform(), false);
        anchor->AddComponent<engine::Camera>();
        auto* follow = rig->AddComponent<SmoothFollow>();
        SmoothFollowData view;
        view.name = "Cam1";
        view.distance = 7.0f;
        view.height = 3.0f;
        view.rotationDamping = 3.0f;
        view.heightDamping = 2.0f;
        follow->cameraList = {view};
        follow->target = car->transform();
        // The preset is looked up by name in `cameraList`, so the list must be filled first.
        follow->ChangeCameraByName("Cam1");

        const Vector3 start = car->transform()->position();
        const float startYaw = car->transform()->eulerAngles().y;
        // 300 frames at 1/60 s leave about three seconds of steering after the two seconds
        // straight ahead.
        host.Run(300, 1.0 / 60.0);  // 5 s of game time

        const Vector3 end = car->transform()->position();
        // The signed difference handles the wrap at 360, and a positive value is a turn to the
        // right.
        const float turned = engine::Mathf::DeltaAngle(startYaw, car->transform()->eulerAngles().y);
        EXPECT_GT(end.z - start.z, 15.0f) << "drove forward";
        EXPECT_GT(turned, 20.0f) << "steered right";
        EXPECT_GT(end.x - start.x, 2.0f);
        // An up vector with y above 0.9 means a tilt of less than about 26 degrees.
        EXPECT_GT(car->transform()->up().y, 0.9f) << "on its wheels";

        Vector3 toRig = rig->transform()->position() - end;
        Vector3 flat(toRig.x, 0, toRig.z);
        // A dot product below -0.5 puts the rig within 60 degrees of straight behind. The bound is
        // loose because the damped heading lags while the car turns.
        EXPECT_LT(Vector3::Dot(flat.normalized(), car->transform()->forward()), -0.5f) << "behind the car";
        // Distance isn't damped, so the flat distance stays near the preset's 7 even at speed,
        // unlike height and heading.
        EXPECT_NEAR(flat.magnitude(), 7.0f, 0.5f);
        EXPECT_GT(toRig.y, 1.0f) << "above it";
        EXPECT_EQ(follow->AnchorPoint.get(), anchor->transform());
    }
    // Also after the host went, car and all: leaving must not complain either.
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    // The content root is global and outlives the host, so it is reset for the tests that follow.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
