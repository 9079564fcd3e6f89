/*
 * Lets a player board or leave a vehicle by key, behind a screen fade. Trigger callbacks count who
 * is inside, and that count decides whether the boarding key works. A key press only starts the
 * fade and passes along a method name; DoRide or DoUnRide then changes the vehicle's state and
 * notifies the rest of the game.
 */
#include "vehicles/wheeled/RideTriger.h"

#include <map>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"
#include "ui/dialogs/FadeEffect.h"
#include "vehicles/wheeled/VehicleController.h"

namespace game {

VehicleController* RideTriger::Vehicle() const { return car ? car->GetComponent<VehicleController>() : nullptr; }

// Colliders on the car itself or below it in the hierarchy are not people. Without this test the
// car's own parts inside the trigger would be enough to allow boarding.
bool RideTriger::IsPartOfCar(const engine::Collider* other) const {
    if (!car || !other) return false;
    const engine::Transform* t = other->transform();
    return t == car->transform() || t->IsChildOf(car->transform());
}

void RideTriger::Update() {
    // A trigger without a vehicle has nothing to board.
    if (!car) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::V) && havePeople) Request("DoRide");
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) {
        VehicleController* vehicle = Vehicle();
        // DoRide sets isCanUse and DoUnRide clears it, so here it tells whether there is a ride to
        // leave.
        if (vehicle && vehicle->isCanUse) Request("DoUnRide");
    }
}

void RideTriger::Request(const char* answer) {
    // A request meeting a running fade is dropped by the fader; the sound plays regardless.
    FadeEffect::DoFade(kFadeSeconds, gameObject(), answer, 0.0f);
    engine::AudioManager::PlaySound("Ride");
}

void RideTriger::DoRide() {
    // The vehicle is made usable before the notification is posted, so observers find it ready.
    if (VehicleController* vehicle = Vehicle()) vehicle->isCanUse = true;
    std::map<std::string, engine::Value, std::less<>> table{{"RideCar", engine::Value(static_cast<engine::Object*>(this))}};
    engine::NotificationCenter::Default().PostNotification(this, "RideCar", table);
}

void RideTriger::DoUnRide() {
    // The table carries this trigger, not the car, and uses the key "RideCar" for leaving as well
    // as for boarding.
    std::map<std::string, engine::Value, std::less<>> table{{"RideCar", engine::Value(static_cast<engine::Object*>(this))}};
    if (VehicleController* vehicle = Vehicle()) vehicle->isCanUse = false;
    engine::NotificationCenter::Default().PostNotification(this, "UnRideCar", table);
}

void RideTriger::OnTriggerEnter(engine::Collider* other) {
    if (IsPartOfCar(other)) return;
    // A count is needed because several colliders can be inside: when one of two leaves, 2 becomes
    // 1 and boarding stays possible.
    ++peopleInside_;
    havePeople = true;
}

void RideTriger::OnTriggerExit(engine::Collider* other) {
    if (IsPartOfCar(other)) return;
    // The count stops at zero, so an exit without a matching entry cannot cancel out a later
    // entry.
    if (peopleInside_ > 0) --peopleInside_;
    havePeople = peopleInside_ > 0;
}

}  // namespace game
