#pragma once

#include "levels/nodes/MissionNode.h"

namespace game {

// A selling level's step: once started it waits for a good to be sold ("SellOK"), then
// sends the level on to its next customer and completes.
class GoodSoldNode : public MissionNode {
public:
    void Start() override;
    void SellOK();
};

}  // namespace game
