#pragma once

#include "platform/core/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"

namespace game {

// The shared settings and life of the looping effects: they start on their first frame, run
// on unscaled time so menus keep moving while the game is paused, and stop with EndTween or
// with the component.
class LoopingEffect : public engine::Behaviour {
public:
    float delay = 0.0f;
    float duration = 1.0f;
    engine::Ease easeType = engine::Ease::Linear;
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Restart;

    void Start() override { StartTween(); }
    void OnDestroy() override { EndTween(); }
    void StartTween();
    void EndTween();

protected:
    // Writes the start value at once and hands back the tween towards the end value.
    virtual engine::Tween Begin() = 0;
    // Kills the effect's running tweens.
    virtual void Kill() = 0;
};

}  // namespace game
