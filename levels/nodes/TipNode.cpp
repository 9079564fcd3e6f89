/*
 * Shows a tip after a delay, stops game time, and waits for a tap before completing. The readOver
 * flag links the steps: a delayed call sets it, and Update accepts a tap only while it is set.
 */
#include "levels/nodes/TipNode.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "shell/TimeManager.h"

namespace game {

void TipNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(delayTime, "delayTime");
}

void TipNode::MissionInit() {
    MissionNode::MissionInit();
    if (tip) tip->SetActive(false);
}

void TipNode::MissionStart() {
    MissionNode::MissionStart();
    // Puts the running state back if isAutoComplete has already completed the node in the base
    // start.
    MarkRunning();
    Invoke("ShowTip", delayTime);
}

void TipNode::ShowTip() {
    engine::Debug::Log("ShowTip");
    ShowTipPanel();
}

void TipNode::ShowTipPanel() {
    if (tip) {
        // The tip is detached while shown; MissionComplete puts it back under this node.
        tip->transform()->SetParent(nullptr);
        tip->SetActive(true);
    } else {
        engine::Debug::LogError("Tip node " + name() + " has no tip to show; the game pauses until a tap", this);
    }
    TimeManager::set_scale(0.0f);
    engine::Tweens::DelayedCall(1.0f, [this] { ReadOver(); }, true).SetLink(this);
}

void TipNode::ReadOver() { readOver = true; }

void TipNode::Update() {
    if (readOver && engine::Input::GetMouseButtonDown(0)) {
        MissionComplete();
        readOver = false;
    }
}

void TipNode::MissionComplete() {
    if (tip) {
        tip->SetActive(false);
        tip->transform()->SetParent(transform());
    }
    // Time must run again before the base call, which may start the next node.
    TimeManager::set_scale(1.0f);
    MissionNode::MissionComplete();
}

}  // namespace game
