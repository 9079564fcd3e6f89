#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// The finish of a dinosaur transport: the finish trigger wins the level through it, once (the
// truck and the dinosaur riding on it may both enter the gate's volume).
class DinosaurCarParkNode : public MissionNode {
public:
    void Start() override {}
    void completeLevel();

private:
    bool finished_ = false;
};

}  // namespace game
