#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Keeps its object alive across scene loads from its first frame on.
class Dontde : public engine::Behaviour {
public:
    void Start() override;
    // A clean-up action for buttons and tools: destroys every active "Tree" at once.
    void sas();
};

}  // namespace game
