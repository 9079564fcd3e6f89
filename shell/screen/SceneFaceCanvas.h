#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Turns its object every frame so its forward axis points at the main camera.
class SceneFaceCanvas : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace game
