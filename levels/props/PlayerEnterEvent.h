#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Collider;
}

namespace game {

// A volume that runs its scene-bound calls the first time the player's car enters it: a farm
// gate that opens (its joint sequence) as the tractor drives up to it.
class PlayerEnterEvent : public engine::Behaviour {
public:
    engine::SceneEvent onEnter;
    bool entered = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
