#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace game {

// Knocks down the trees the dinosaur walks into: only colliders on the one layer of
// `triggerLayer`, each tree once.
class DinosaurTrigger : public engine::Behaviour {
public:
    int triggerLayer = 0;
    std::shared_ptr<engine::AudioClip> clip;  // a falling tree

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
