#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// The driver in the seat: leans into the turn the player steers, sits idle otherwise.
class DriverMan : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;
};

}  // namespace game
