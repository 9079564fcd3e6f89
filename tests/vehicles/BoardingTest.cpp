/*
 * Tests getting on and off a vehicle through a trigger. A key press seen by the trigger starts a
 * fade, and when the screen is fully black the trigger changes the controller's isCanUse and posts
 * a notification that carries the trigger. The fixture has a cart, a trigger tied to it and a
 * listener that records those notifications. Tests set havePeople by hand, except the one that
 * lets physics bodies walk in and out of the volume.
 */
#include <string>
#include <vector>

#include "VehicleWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "shell/TimeManager.h"
#include "ui/dialogs/FadeEffect.h"
#include "vehicles/wheeled/GoUpTriger.h"
#include "vehicles/wheeled/RideTriger.h"
#include "vehicles/wheeled/VehicleController.h"

namespace game::vehicles_test {
namespace {

using engine::GameObject;
using engine::KeyCode;

// Writes down the boarding notifications the scene receives, with the trigger they carry.
struct RideListener : engine::Behaviour {
    std::vector<std::string> heard;
    void RideCar(const engine::Notification& n) { Hear(n); }
    void UnRideCar(const engine::Notification& n) { Hear(n); }
    // Both notifications carry the trigger under the key "RideCar", also when leaving. A missing
    // or wrong one does not stop the test but alters the recorded text, so the comparison of the
    // list fails and shows which notification it was.
    void Hear(const engine::Notification& n) {
        auto it = n.data.find("RideCar");
        engine::Object* carried = nullptr;
        bool carriesTrigger = it != n.data.end() && it->second.To(carried) && carried == n.sender.get();
        heard.push_back(n.name + (carriesTrigger ? "" : " without its trigger"));
    }
};

class Boarding : public VehicleWorld {
protected:
    Boarding() {
        // The notifications are delivered by name, so the methods are registered under exactly the
        // names observed below.
        world.engine().types().Type<RideListener>("RideListener")
            .Base<engine::Behaviour>()
            .Method("RideCar", &RideListener::RideCar)
            .Method("UnRideCar", &RideListener::UnRideCar);
        listener = world.Create("Listener")->AddComponent<RideListener>();
        auto& centre = engine::NotificationCenter::Default();
        centre.AddObserver(listener, "RideCar");
        centre.AddObserver(listener, "UnRideCar");

        GameObject* car = world.Create("Cart");
        // Kept inactive while it is put together, so the controller starts with its axis and
        // button names already empty.
        car->SetActive(false);
        car->AddComponent<engine::Rigidbody>()->set_useGravity(false);
        vehicle = car->AddComponent<VehicleController>();
        vehicle->ThrottleAxisName.clear();
        vehicle->SteeringAxisName.clear();
        vehicle->EBrakeButtonName.clear();
        car->SetActive(true);
        trigger = world.Create("RideTrigger")->AddComponent<RideTriger>();
        trigger->car = car;
    }
    // No step runs between the taps, so all the keys fall into the same frame.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) engine::InputSystem::Current().TapKey(k);
    }

    RideListener* listener = nullptr;
    VehicleController* vehicle = nullptr;
    RideTriger* trigger = nullptr;
};

TEST_F(Boarding, VBoardsAtFullBlackAfterOneSecondOfRealTime) {
    trigger->havePeople = true;
    TimeManager::set_scale(0.0f);  // the fade runs on real time, paused or not
    Press({KeyCode::V});
    // One frame for the trigger to read the key and start the fade. The waits after it bracket the
    // moment of boarding: 0.9 seconds is short of the one second, 0.9 + 0.2 = 1.1 is past it.
    world.Step(1);
    ASSERT_TRUE(FadeEffect::single);
    world.Advance(0.9);
    EXPECT_FALSE(vehicle->isCanUse);
    world.Advance(0.2);
    EXPECT_TRUE(vehicle->isCanUse);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"RideCar"});
}

TEST_F(Boarding, VAndCInOneFrameDeliverOnlyTheBoarding) {
    trigger->havePeople = true;
    vehicle->isCanUse = true;  // aboard, so C asks to leave as well
    Press({KeyCode::V, KeyCode::C});
    // Long enough for both fades to have run, so a leaving that was merely late would show up in
    // the list.
    world.Advance(3.0);
    EXPECT_TRUE(vehicle->isCanUse);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"RideCar"}) << "the second fade met the first";
}

TEST_F(Boarding, VNeedsSomebodyInsideWhileCLeavesFromAnywhere) {
    Press({KeyCode::V});
    world.Advance(2.5);
    EXPECT_FALSE(vehicle->isCanUse);
    EXPECT_FALSE(FadeEffect::single);

    // havePeople is still false here: leaving depends on isCanUse alone.
    vehicle->isCanUse = true;
    Press({KeyCode::C});
    // Also leaves time for the fade to be gone, since the last check of the test expects none.
    world.Advance(2.5);
    EXPECT_FALSE(vehicle->isCanUse);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"UnRideCar"});

    Press({KeyCode::C});
    world.Step(1);
    EXPECT_FALSE(FadeEffect::single) << "nobody aboard, nothing to leave";
}

TEST_F(Boarding, AnEmptyTriggerIgnoresItsKeys) {
    trigger->car = nullptr;
    trigger->havePeople = true;
    Press({KeyCode::V});
    world.Step(2);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_TRUE(Errors().empty());
}

// The volume counts who is inside: one of two walking out leaves somebody to board.
TEST_F(Boarding, SomebodyIsInsideUntilTheLastWalkerLeavesAndTheCarItselfIsNobody) {
    GameObject* zone = trigger->gameObject();
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    // Centred on the origin like the cart, so it reaches 2 to each side in x and z and 1 up and
    // down.
    volume->set_size({4, 2, 4});
    volume->set_isTrigger(true);
    // The cart's own body overlaps its boarding volume all the time.
    vehicle->gameObject()->AddComponent<engine::BoxCollider>()->set_size({1, 1, 1});
    world.Step(3);
    EXPECT_FALSE(trigger->havePeople);

    // Starts at x = 10, well outside the volume. The body is kinematic and without gravity, so it
    // stays where the test puts it and still counts as a moving body for the trigger.
    auto walker = [this](const char* name) {
        GameObject* go = world.Create(name);
        go->transform()->set_position({10, 0, 0});
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->set_useGravity(false);
        body->set_isKinematic(true);
        return go;
    };
    GameObject* first = walker("First");
    GameObject* second = walker("Second");
    world.Step(2);
    first->transform()->set_position({0.5f, 0, 0});
    second->transform()->set_position({-0.5f, 0, 1});
    // Entering and leaving are reported by the physics steps, not by set_position, so frames must
    // pass before havePeople is read.
    world.Step(3);
    EXPECT_TRUE(trigger->havePeople);
    first->transform()->set_position({10, 0, 0});
    world.Step(3);
    EXPECT_TRUE(trigger->havePeople) << "the second walker is still inside";
    second->transform()->set_position({-10, 0, 0});
    world.Step(3);
    EXPECT_FALSE(trigger->havePeople);
}

TEST_F(Boarding, TheClimbingTriggerBoardsTheSameWay) {
    auto* up = world.Create("GoUp")->AddComponent<GoUpTriger>();
    up->car = vehicle->gameObject();
    // The fixture's own trigger sees the same key but has nobody inside, so only this one can
    // start the fade.
    up->havePeople = true;
    Press({KeyCode::V});
    // 1.2 seconds is past the one second until full black.
    world.Advance(1.2);
    EXPECT_TRUE(vehicle->isCanUse);
}

}  // namespace
}  // namespace game::vehicles_test
