#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// An overlay that pauses the game until it is tapped, ignoring taps in its first real second.
class Tip : public engine::Behaviour {
public:
    bool readOver = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadOver() { readOver = true; }
    bool holdsPause_ = false;
};

}  // namespace game
