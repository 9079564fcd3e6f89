#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger volume that reports that the player left the play area ("OutSide") when an object tagged "Player" enters.
class OutSideTriger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
