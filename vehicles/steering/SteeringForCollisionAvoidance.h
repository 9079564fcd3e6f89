#pragma once

#include "vehicles/steering/Steering.h"

namespace game {

// Looks ahead along the agent's velocity, further the faster it goes (MAX_SEE_AHEAD at full
// speed), and pushes away from the first thing the look-ahead meets.
class SteeringForCollisionAvoidance : public Steering {
public:
    float avoidanceForce = 0.0f;
    float MAX_SEE_AHEAD = 2.0f;
    float maxSpeed = 0.0f;  // the agent's, taken on the first frame
    float maxForce = 0.0f;
    bool isPlanar = false;

    // How far ahead the agent looks at its current speed.
    float SeeAhead() const;

    engine::Vector3 Force() override;
    void Start() override;
};

}  // namespace game
