#pragma once

#include "platform/anim/StateMachineBehaviour.h"

namespace game {

// A state behaviour of the trial scene's fire animation; leaving the state does nothing yet.
class FireTrigger : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override {}
};

}  // namespace game
