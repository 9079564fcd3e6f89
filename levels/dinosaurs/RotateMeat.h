#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The bait model turning on the spot so it catches the eye.
class RotateMeat : public engine::Behaviour {
public:
    float degreesPerSecond = 60.0f;
    float totalRotation = 0.0f;

    void Update() override;
};

}  // namespace game
