/*
 * Runs the base start first, so any children start before the win is posted.
 */
#include "levels/nodes/SuccessNode.h"

#include "platform/runtime/NotificationCenter.h"

namespace game {

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    engine::NotificationCenter::Default().PostNotification(this, "MissionComplete");
}

}  // namespace game
