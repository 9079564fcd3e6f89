#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/effects/UiAnimation.h"

namespace game {

// Dresses a more-games button while promotion is on: every timeDuration seconds its frame
// animation plays once and the button shakes (the "yojoShake" tweens). With promotion off it
// shows its plain look and never plays.
class MoreGameAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hasObject;
    engine::Ref<engine::GameObject> noObject;
    engine::Ref<UiAnimation> yoAnimation;
    float timeDuration = 3.0f;
    float timer = 0.0f;
    bool isPlaying = false;

    void EndPlayAnimation();

    void Start() override { timer = timeDuration; }
    void Update() override;
};

}  // namespace game
