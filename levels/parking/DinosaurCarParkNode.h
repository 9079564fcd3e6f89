#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// The finish of a dinosaur transport: the finish trigger wins the level through it.
class DinosaurCarParkNode : public MissionNode {
public:
    void Start() override {}
    void completeLevel();
};

}  // namespace game
