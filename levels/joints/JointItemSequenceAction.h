#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "levels/joints/JointItemConfigure.h"
#include "levels/joints/JointItemParallelAction.h"

namespace game::JointItems {

// Joint moves run one after another (a gate: unlock, swing, lock), each step with its
// optional side actions; the next step starts when the last one reports its end.
class JointItemSequenceAction : public engine::Behaviour {
public:
    bool inSequenceActionState = false;
    engine::SceneEvent begineEvent;
    engine::SceneEvent finishEvent;
    std::function<void()> sequenceActionCallBack;
    std::vector<JointItemConfigure> sequenceAction;
    std::vector<JointItemParallelAction> sequenceActionSynchronization;  // one per step, may be shorter
    std::vector<engine::Ref<engine::GameObject>> currentActionList;       // steps finished

    void Init();
    void BeginSequenceAction() { BeginSequenceAction(nullptr); }
    // Ignored while running.
    void BeginSequenceAction(std::function<void()> callBack);
    void ExecuteIndexAction(int index);
    void SequenceActionFinish(engine::GameObject* object);
    // Runs the steps backwards, each keeping its side action (the gate closing).
    void ReverseSequence();
};

}  // namespace game::JointItems
