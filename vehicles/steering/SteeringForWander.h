#pragma once

#include "platform/core/Vector2.h"
#include "vehicles/steering/Steering.h"

namespace game {

// Roams: a point on a circle ahead of the agent jitters at random, and the agent heads for it.
class SteeringForWander : public Steering {
public:
    float wanderRadius = 0.0f;
    float wanderDistance = 0.0f;
    float wanderJitter = 0.0f;
    engine::Vector3 circleTarget;
    engine::Vector3 wanderTarget;
    engine::Vector3 desiredVelocity;
    float maxSpeed = 0.0f;  // the agent's, taken on the first frame
    bool isPlanar = false;

    // v turned by `angle` degrees: (x cos a + y sin a, y cos a - x sin a).
    static engine::Vector2 RotationMatrix(engine::Vector2 v, float angle);

    engine::Vector3 Force() override;
    void Start() override;
};

}  // namespace game
