#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// The root of a level's chain: starts itself on its first frame and completes 0.1 s of game
// time later, which starts its next sibling.
class NodeStart : public MissionNode {
public:
    void Start() override;
};

}  // namespace game
