/*
 * Init must come first, because it would overwrite the running name.
 */
#include "levels/nodes/NodeStart.h"

namespace game {

void NodeStart::Start() {
    MissionInit();
    MissionStart();
    Invoke("MissionComplete", 0.1f);
}

}  // namespace game
