#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/CharacterController.h"

namespace game {

// The on-foot character: walks forward and back on "Vertical", turns on "Horizontal", turns
// its visible body round when walking backward, falls under its own gravity and switches its
// animation between standing and walking.
class Player : public engine::Behaviour {
public:
    enum class PlayerState { stand = 0, walk = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> body;
    float speed = 6.0f;
    float gravity = 20.0f;
    PlayerState state = PlayerState::stand;
    float forwardVelocity = 0.0f;

    void Start() override;
    void Update() override;

private:
    void ChangeState(PlayerState newState);

    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 moveDirection;
};

}  // namespace game
