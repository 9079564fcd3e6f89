#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class VehicleController;

// The boarding point of a vehicle. Someone standing in its volume boards with V; whoever is
// aboard leaves with C. Both go through a full-screen fade that answers this object at full
// black ("DoRide", "DoUnRide"), and each is announced to the scene with the notifications
// "RideCar" and "UnRideCar" (the trigger under the key of the same name).
class RideTriger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> car;  // carries the VehicleController
    bool havePeople = false;

    void Update() override;
    void DoRide();
    void DoUnRide();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static constexpr float kFadeSeconds = 1.0f;

private:
    VehicleController* Vehicle() const;
    // The vehicle's own colliders pass through its boarding volume; they are nobody.
    bool IsPartOfCar(const engine::Collider* other) const;
    void Request(const char* answer);
    // Who is inside the volume: havePeople holds while anyone is, not only the last to move.
    int peopleInside_ = 0;
};

}  // namespace game
