/*
 * Starts side actions with null callbacks, first clearing the other sequence's running flag,
 * because BeginSequenceAction ignores calls while it is set.
 */
#include "levels/joints/JointItemParallelAction.h"

#include "levels/joints/JointItemSequenceAction.h"

namespace game::JointItems {

void JointItemParallelAction::BeginAction() {
    if (sequenceAction) {
        sequenceAction->inSequenceActionState = false;
        sequenceAction->BeginSequenceAction(nullptr);
    }
    const auto actions = parallelAction;
    for (auto configure : actions) configure.BeginAction(nullptr);
}

}  // namespace game::JointItems
