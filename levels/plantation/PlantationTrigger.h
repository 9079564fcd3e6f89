#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class PlantationClearer;

// The plough's cutting volume: while the plough works, each "Goods" volume it passes through
// is struck off its field.
class PlantationTrigger : public engine::Behaviour {
public:
    engine::Ref<PlantationClearer> clearer;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
