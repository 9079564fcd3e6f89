/*
 * Completes right after the base start, which hands over to a sibling.
 */
#include "levels/nodes/NoUseNode.h"

namespace game {

void NoUseNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}

}  // namespace game
