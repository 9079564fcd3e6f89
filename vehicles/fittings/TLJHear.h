#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A front part (a tractor's head, a loader's arm) that swings a little with the steering.
class TLJHear : public engine::Behaviour {
public:
    float nowangel = 0.0f;  // degrees

    static constexpr float kDegreesPerSteer = 4.0f;
    static constexpr float kDegreesPerSecond = 50.0f;

    void Update() override;
};

}  // namespace game
