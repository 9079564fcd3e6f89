#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class DinosaurCarContral;

// Inside the truck's cage: a dinosaur that has eaten and walks in shuts the cage behind it.
class LightTrigger : public engine::Behaviour {
public:
    engine::Ref<DinosaurCarContral> dcc;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
