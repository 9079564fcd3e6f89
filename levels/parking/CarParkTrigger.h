#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class DinosaurCarParkNode;

// The finish of a dinosaur transport: the player's truck, or on the dinosaur-ride levels the
// steered dinosaur itself (layer 20), wins the level here.
class CarParkTrigger : public engine::Behaviour {
public:
    engine::Ref<DinosaurCarParkNode> dcp;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
