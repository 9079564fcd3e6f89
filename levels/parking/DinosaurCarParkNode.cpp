#include "levels/parking/DinosaurCarParkNode.h"

#include "platform/runtime/NotificationCenter.h"

namespace game {

void DinosaurCarParkNode::completeLevel() {
    if (finished_) return;
    finished_ = true;
    engine::NotificationCenter::Default().PostNotification(this, "MissionComplete");
    MissionComplete();
}

}  // namespace game
