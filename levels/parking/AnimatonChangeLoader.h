#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// The player leaves the dinosaur and drives again: a short fade, the car controls and the
// car camera back, then the node completes.
class AnimatonChangeLoader : public MissionNode {
public:
    void Start() override {}
    void MissionStart() override;
    void changeToCar();
};

}  // namespace game
