#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Tells whether a fence ("weilan") is in the animal's way.
class AnimalTrigger : public engine::Behaviour {
public:
    bool isTrigger = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
