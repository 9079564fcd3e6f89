#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

// Switches the bodies of a player vehicle (the car and its transport cage) between kinematic
// and dynamic, and resets its wheel colliders after the car is moved by hand.
class FreshCarColliders : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> trainCage;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;

    void freshOpenColliders();
    void freshCloseColliders();
    void freshWheelColliders();

private:
    void SetKinematic(bool value);
};

}  // namespace game
