#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Footfalls, called from the walk clips' events.
class DinosaurFootSound : public engine::Behaviour {
public:
    void playFootSound();
};

}  // namespace game
