#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace game {

class Steering;

// A steering agent: sums the weighted forces of the steering components on its object, at
// most once per `computeInterval`, into its own `acceleration`. Each agent holds its own
// value, so agents never overwrite one another.
class Vehicle : public engine::Behaviour {
public:
    std::vector<engine::Ref<Steering>> steerings;
    float maxSpeed = 10.0f;
    float maxForce = 100.0f;
    float sqrMaxSpeed = 0.0f;
    float mass = 1.0f;
    engine::Vector3 velocity;
    float damping = 0.9f;
    float computeInterval = 0.2f;
    bool isPlanar = true;
    engine::Vector3 steeringForce;
    engine::Vector3 acceleration;
    float timer = 0.0f;

    engine::Vector3 getacc() const { return acceleration; }

    void Start() override;
    void Update() override;
};

}  // namespace game
