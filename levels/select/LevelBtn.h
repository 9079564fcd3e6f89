#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A button that opens the level pages, closing whatever panel is on top first; when the
// level pages are already open it only closes the top panel.
class LevelBtn : public engine::Behaviour {
public:
    void LevelClick();
};

}  // namespace game
