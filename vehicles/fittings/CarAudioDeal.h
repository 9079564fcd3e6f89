#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Keeps a car's sound off while the game is paused or the player switched sounds off.
class CarAudioDeal : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace game
