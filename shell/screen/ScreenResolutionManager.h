#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Scales a UI root laid out for 800 x 480 to fill the screen (each axis on its own).
class ScreenResolutionManager : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
