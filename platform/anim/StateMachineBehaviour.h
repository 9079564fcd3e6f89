#pragma once

#include "platform/core/Object.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// A script that rides on a state of a controller (named in the state's "behaviours" list by
// its registered type name). Each animator running the controller has its own copy, told when
// the state becomes the one playing on its layer and when it stops being so.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace engine
