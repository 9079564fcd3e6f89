#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "levels/joints/JointItemConfigure.h"

namespace game::JointItems {

class JointItemSequenceAction;

// Side actions started with one step of a sequence: another sequence (restarted from its
// first step) and joints, none of which the step waits for.
struct JointItemParallelAction {
    engine::Ref<JointItemSequenceAction> sequenceAction;
    std::vector<JointItemConfigure> parallelAction;

    void BeginAction();
};

}  // namespace game::JointItems
