#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class Helicopter;

// A rotor mesh: spins about its local z axis as fast as the helicopter's rotor power says.
class Airscrew : public engine::Behaviour {
public:
    float maxSpeed = 2000.0f;  // degrees per second at full power

    void Start() override;
    void Update() override;

private:
    engine::Ref<Helicopter> helicopter;  // on the root of its hierarchy
    float nowSpeed = 0.0f;
};

}  // namespace game
