#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// A pass-through node: completes as soon as it starts.
class NoUseNode : public MissionNode {
public:
    void MissionStart() override;
};

}  // namespace game
