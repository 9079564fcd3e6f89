#pragma once

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

// The moving agent: each physics step it integrates its own steering acceleration into its
// velocity, moves by it (through its character mover, its rigid body or its transform) and
// turns toward where it goes, playing "walk" on `animal`.
class AILocomotion : public Vehicle {
public:
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Rigidbody> theRigidbody;
    engine::Vector3 moveDistance;
    engine::Ref<engine::GameObject> animal;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
