#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/ShippedGame.h"
#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/CarInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/testing/TempFolder.h"
#include "vehicles/fittings/BackLight.h"
#include "vehicles/fittings/DriverMan.h"
#include "vehicles/wheeled/AudioCtrl.h"
#include "vehicles/wheeled/GoUpTriger.h"
#include "vehicles/wheeled/RideTriger.h"
#include "vehicles/wheeled/VehicleController.h"
#include "tests/support/OfflinePromotion.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class ShippedVehicles : public ::testing::Test {
protected:
    ShippedVehicles() {
        o = test_support::ShippedGame(data);
        o.startScene = "ingame";
    }
    ~ShippedVehicles() override { engine::Content::SetRoot({}); }

    // `at` from the spot clear of every level.
    static GameObject* Spawn(const char* path, Vector3 at) {
        auto* t = engine::Resources::Load<engine::ObjectTemplate>(path);
        return t ? engine::Instantiate(t, test_support::ClearOfEveryLevel() + at, engine::Quaternion::identity()) : nullptr;
    }
    // `text` is the input script of the hosts made after.
    void Script(const std::string& text) {
        std::string script = data / "input.txt";
        std::ofstream(script) << text;
        o.scriptFile = script;
    }
    // Somebody standing at `at`, felt by trigger volumes only.
    static GameObject* Walker(Vector3 at) {
        GameObject* walker = GameObject::Create("Walker");
        walker->transform()->set_position(at);
        walker->AddComponent<engine::BoxCollider>()->set_size({0.5f, 1.8f, 0.5f});
        walker->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        return walker;
    }
    static void Ground() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->set_position(test_support::ClearOfEveryLevel() + Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->set_size({400, 1, 400});
    }

    engine::testing::TempFolder data;
    engine::LogCapture log;
    GameHost::Options o;
};

// The shipped tractor in the play scene: somebody walks up to its ride trigger, boards with
// V through the fade, and drives off on the scripted throttle without passing its speed cap.
TEST_F(ShippedVehicles, TheTractorIsBoardedAndDrivenWithinItsCap) {
    Script("0.5 key V press\n3.0 axis Vertical 1\n");
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(1, 1.0 / 60.0);
        Ground();
        GameObject* tractor = Spawn("Vehicle/Tractor", {0, 0.1f, 0});
        ASSERT_NE(tractor, nullptr);
        auto* vehicle = tractor->GetComponent<VehicleController>();
        ASSERT_NE(vehicle, nullptr);
        ASSERT_EQ(vehicle->Wheels.size(), 4u);
        auto* ride = tractor->GetComponentInChildren<RideTriger>();
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->car.get(), tractor);

        GameObject* walker = Walker(ride->transform()->position());

        host.Run(150, 1.0 / 60.0);  // to 2.5 s: boarded at full black after the V press
        EXPECT_TRUE(ride->havePeople);
        EXPECT_TRUE(vehicle->IsInitialized());
        ASSERT_TRUE(vehicle->isCanUse);
        walker->SetActive(false);  // inside the cab now

        host.Run(30, 1.0 / 60.0);
        const Vector3 start = tractor->transform()->position();
        float top = 0.0f;
        for (int i = 0; i < 180; ++i) {  // 3 s on full throttle
            host.Run(1, 1.0 / 60.0);
            Vector3 v = vehicle->rigibody->velocity();
            top = std::max(top, Vector3(v.x, 0, v.z).magnitude());
        }
        const Vector3 end = tractor->transform()->position();
        EXPECT_GT(end.z - start.z, 5.0f) << "drove forward";
        EXPECT_GT(top, vehicle->MaxHorizontalVelocity - 0.3f) << "the cap was reached";
        // The cap trims the velocity before each step, so a reading after one may carry that
        // step's push: at most 5 m/s/s for 0.02 s.
        EXPECT_LE(top, vehicle->MaxHorizontalVelocity + 0.1f);
        EXPECT_GT(tractor->transform()->up().y, 0.9f) << "on its wheels";
        EXPECT_NE(vehicle->Wheels[2].Rotation, 0.0f) << "the wheel models roll";
    }
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The tractor's cab is reached from either side: the climb step on the right boards it as the
// door on the left does, and C leaves it from there too.
TEST_F(ShippedVehicles, TheTractorIsBoardedFromItsClimbStep) {
    Script("0.5 key V press\n3.0 key C press\n");
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(1, 1.0 / 60.0);
        Ground();
        GameObject* tractor = Spawn("Vehicle/Tractor", {0, 0.1f, 0});
        ASSERT_NE(tractor, nullptr);
        GameObject* step = tractor->transform()->Find("ClimbStep")->gameObject();
        auto* climb = step->GetComponent<GoUpTriger>();
        ASSERT_NE(climb, nullptr);
        // The door is shut, so only the step can board.
        tractor->transform()->Find("RideTrigger")->GetComponent<RideTriger>()->set_enabled(false);
        Walker(step->transform()->position());

        host.Run(150, 1.0 / 60.0);  // boarded at full black after the V press
        EXPECT_TRUE(climb->havePeople);
        EXPECT_TRUE(tractor->GetComponent<VehicleController>()->isCanUse);
        host.Run(120, 1.0 / 60.0);  // C at 3 s, out at full black
        EXPECT_FALSE(tractor->GetComponent<VehicleController>()->isCanUse);
    }
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The player car's rear lamps glow under the handbrake and stay dark otherwise.
TEST_F(ShippedVehicles, ThePlayerCarsRearLampsFollowTheHandbrake) {
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(1, 1.0 / 60.0);
        Ground();
        GameObject* car = Spawn("Bus/car1", {0, 0.2f, 0});
        ASSERT_NE(car, nullptr);
        auto lamps = car->GetComponentsInChildren<BackLight>();
        ASSERT_EQ(lamps.size(), 2u);
        host.Run(30, 1.0 / 60.0);
        for (BackLight* lamp : lamps) {
            ASSERT_TRUE(lamp->sprender && lamp->sprender->sprite);
            EXPECT_FLOAT_EQ(lamp->sprender->color.a, 0.0f);
        }
        engine::CarInput::SetButtonDown("Jump");
        host.Run(60, 1.0 / 60.0);
        for (BackLight* lamp : lamps) EXPECT_GT(lamp->sprender->color.a, 0.9f);
        engine::CarInput::SetButtonUp("Jump");
        host.Run(60, 1.0 / 60.0);
        for (BackLight* lamp : lamps) EXPECT_LT(lamp->sprender->color.a, 0.1f);
    }
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The tractor's engine layers play the shipped engine loops, and the bus's driver plays the
// shipped driver controller, leaning into the turn the player steers.
TEST_F(ShippedVehicles, TheTractorsEngineSoundsAndTheBusDriverComeFromContent) {
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(1, 1.0 / 60.0);
        Ground();
        GameObject* tractor = Spawn("Vehicle/Tractor", {0, 0.1f, 0});
        GameObject* car = Spawn("Bus/car1", {10, 0.2f, 0});
        ASSERT_TRUE(tractor && car);
        host.Run(2, 1.0 / 60.0);
        auto* audio = tractor->GetComponent<AudioCtrl>();
        ASSERT_TRUE(audio && audio->motoSound && audio->runSound);
        for (engine::AudioSource* layer : {audio->motoSound.get(), audio->runSound.get()}) {
            ASSERT_NE(layer->clip, nullptr);
            EXPECT_FLOAT_EQ(layer->clip->length(), 0.5f);
            EXPECT_TRUE(layer->isPlaying());
        }
        EXPECT_NE(audio->motoSound->clip, audio->runSound->clip);

        auto drivers = car->GetComponentsInChildren<DriverMan>();
        ASSERT_EQ(drivers.size(), 1u);
        engine::Animator* animator = drivers[0]->animator.get();
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IdleDrive"));
        engine::CarInput::SetAxis("Horizontal", 1.0f);
        host.Run(20, 1.0 / 60.0);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DriveTurnRight"));
        engine::CarInput::SetAxis("Horizontal", 0.0f);
    }
    for (const auto& e : log.Messages(engine::LogType::Error))
        EXPECT_TRUE(e.find("Audio/") == std::string::npos && e.find("Anim/") == std::string::npos) << e;
}

}  // namespace
}  // namespace game
