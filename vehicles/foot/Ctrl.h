#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// A test mover: sends its rigid body off at 10 units per second along x on its first frame.
class Ctrl : public engine::Behaviour {
public:
    engine::Vector3 speed;
    engine::Vector3 target;

    void Start() override;
};

}  // namespace game
