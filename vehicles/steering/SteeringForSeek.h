#pragma once

#include "platform/core/GameObject.h"
#include "vehicles/steering/Steering.h"

namespace game {

// Heads for the target at full speed.
class SteeringForSeek : public Steering {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 desiredVelocity;
    float maxSpeed = 0.0f;  // the agent's, taken on the first frame
    bool isPlanar = false;

    engine::Vector3 Force() override;
    void Start() override;
};

}  // namespace game
