#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The bait: the steered dinosaur reaching it eats, and is set behind the truck to walk into
// the cage by itself.
class DinosaurMeatTrigger : public engine::Behaviour {
public:
    static constexpr int kDinosaurLayer = 20;

    void OnTriggerEnter(engine::Collider* other) override;

    // The steered dinosaur's own body: a solid collider on its layer.
    static bool IsSteeredDinosaur(const engine::Collider* other);
};

}  // namespace game
