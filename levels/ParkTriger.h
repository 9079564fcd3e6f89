#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A parking-area trigger volume: how many vehicle parking colliders ("ParkCube") are inside.
class ParkTriger : public engine::Behaviour {
public:
    int hitCount = 0;
};

}  // namespace game
