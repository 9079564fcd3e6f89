/*
 * Completes a mission step when a good is sold, after moving the level on to its next customer.
 */
#include "levels/selling/GoodSoldNode.h"

#include "levels/selling/SellLevelMission.h"
#include "platform/core/Debug.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

void GoodSoldNode::Start() {
    MissionNode::Start();
    engine::NotificationCenter::Default().AddObserver(this, "SellOK");
}

void GoodSoldNode::SellOK() {
    // The node listens from Start on, so a sale can be reported while it is not the active step;
    // such a sale must not complete it.
    if (!isActive) return;
    if (SellLevelMission* level = SellLevelMission::single.get())
        level->ChangeNextMission();
    else
        engine::Debug::LogError("Node " + name() + ": a good was sold on a level without customers", this);
    MissionComplete();
}

}  // namespace game
