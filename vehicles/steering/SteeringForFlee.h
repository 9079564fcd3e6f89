#pragma once

#include "platform/core/GameObject.h"
#include "vehicles/steering/Steering.h"

namespace game {

// Runs from the target at full speed while it is within `fearDistance` on the ground plane.
class SteeringForFlee : public Steering {
public:
    engine::Ref<engine::GameObject> target;
    float fearDistance = 20.0f;
    engine::Vector3 desiredVelocity;
    float maxSpeed = 0.0f;  // the agent's, taken on the first frame

    engine::Vector3 Force() override;
    void Start() override;
};

}  // namespace game
