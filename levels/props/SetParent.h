#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Lifts its object out of the tree it was placed in, to the top of the scene, where it stays
// when the tree moves or goes.
class SetParent : public engine::Behaviour {
public:
    void Start() override { Init(); }
    void Init();
};

}  // namespace game
