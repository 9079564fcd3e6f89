/*
 * Runs a list of joint moves one at a time by counting their end reports. BeginSequenceAction
 * starts step 0; each report reaches SequenceActionFinish, which adds it to currentActionList and
 * uses the new size as the index of the next step. The last report raises finishEvent and then
 * runs the one-shot callback.
 */
#include "levels/joints/JointItemSequenceAction.h"

#include <algorithm>
#include <utility>

namespace game::JointItems {

void JointItemSequenceAction::Init() {
    for (auto& step : sequenceAction) step.Init();
}

void JointItemSequenceAction::BeginSequenceAction(std::function<void()> callBack) {
    if (inSequenceActionState) return;
    begineEvent.Invoke();
    currentActionList.clear();
    sequenceActionCallBack = std::move(callBack);
    inSequenceActionState = true;
    if (!sequenceAction.empty()) ExecuteIndexAction(0);
}

void JointItemSequenceAction::ExecuteIndexAction(int index) {
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    engine::Ref<JointItemSequenceAction> self(this);
    if (i < sequenceAction.size()) {
        JointItemConfigure step = sequenceAction[i];
        step.BeginAction([self](engine::GameObject* finished) {
            if (self) self->SequenceActionFinish(finished);
        });
        if (!self) return;
    }
    if (i < sequenceActionSynchronization.size()) {
        JointItemParallelAction side = sequenceActionSynchronization[i];
        side.BeginAction();
    }
}

// One step per report: a step that finishes at once starts the next from inside this call,
// and each report either starts the step after it or ends the sequence, never both.
void JointItemSequenceAction::SequenceActionFinish(engine::GameObject* object) {
    if (sequenceAction.empty()) return;
    currentActionList.emplace_back(object);
    if (currentActionList.size() < sequenceAction.size()) {
        ExecuteIndexAction(static_cast<int>(currentActionList.size()));
        return;
    }
    finishEvent.Invoke();
    // Cleared after finishEvent and before the callback: a restart made inside Invoke is ignored,
    // while one made by the callback is accepted.
    inSequenceActionState = false;
    if (sequenceActionCallBack) {
        auto callBack = std::move(sequenceActionCallBack);
        sequenceActionCallBack = nullptr;
        callBack();
    }
}

void JointItemSequenceAction::ReverseSequence() {
    // Padding keeps the pairs: steps A, B, C with a side action for A only become C, B, A with two
    // empty entries and then A's. Unpadded, A's side action would run with C.
    if (sequenceActionSynchronization.size() < sequenceAction.size())
        sequenceActionSynchronization.resize(sequenceAction.size());
    std::reverse(sequenceAction.begin(), sequenceAction.end());
    std::reverse(sequenceActionSynchronization.begin(), sequenceActionSynchronization.end());
}

}  // namespace game::JointItems
