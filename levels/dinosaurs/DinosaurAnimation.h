#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// A park dinosaur idling: every second it may change to another of its idle clips.
class DinosaurAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void ChangeIdle();
};

}  // namespace game
