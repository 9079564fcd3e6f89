/*
 * Checks the parking area once, on the first Update, and leaves the tap handling to TipNode.
 */
#include "levels/nodes/TriggerTipNode.h"

#include "levels/parking/ParkTriger.h"

namespace game {

void TriggerTipNode::GetExData() { MissionNode::GetExData(); }

void TriggerTipNode::MissionStart() {
    // Bypasses TipNode's start, which would schedule the tip without looking at the area.
    MissionNode::MissionStart();
    MarkRunning();
}

void TriggerTipNode::ShowTip() { ShowTipPanel(); }

void TriggerTipNode::Update() {
    if (DoOnce) {
        DoOnce = false;
        if (areaTrigger && areaTrigger->hitCount > 0) Invoke("ShowTip", delayTime);
    }
    TipNode::Update();
}

}  // namespace game
