/*
 * Posts "MissionComplete" to observers first, then completes the node itself through MissionNode.
 */
#include "levels/parking/DinosaurCarParkNode.h"

#include "platform/runtime/NotificationCenter.h"

namespace game {

void DinosaurCarParkNode::completeLevel() {
    engine::NotificationCenter::Default().PostNotification(this, "MissionComplete");
    MissionComplete();
}

}  // namespace game
