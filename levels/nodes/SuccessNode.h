#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// The level's goal: starting it wins the level ("MissionComplete"). It never completes.
class SuccessNode : public MissionNode {
public:
    void MissionStart() override;
};

}  // namespace game
