#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A customer's place on a selling level, set in the level editor: the level object makes a
// customer here on its first frame and takes the marker away.
class SellMissionChanger : public engine::Behaviour {
public:
    int good = 1;  // the marker's good number, 1 to 10; the level maps it to the good wanted

    // Editor command: drops the marker onto whatever lies below it, keeping its heading.
    void FixedToGround();
};

}  // namespace game
