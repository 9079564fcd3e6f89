#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger volume that wins the level ("MissionComplete") when an object tagged "Player" enters.
class EndTriger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
