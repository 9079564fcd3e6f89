#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace game {

// The fly-up of a reward amount: a copy of a text rises, then fades out and is destroyed.
// Runs on real time, so it plays on a panel shown with the game's time frozen.
class GetRewardAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Text> targetText;
    float animTime = 2.0f;
    float moveOffset = 40.0f;

    void PlayAnim();
    void Anim2(engine::Transform* copy);
};

}  // namespace game
