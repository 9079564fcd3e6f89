#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The more-games and rating buttons of a menu.
class NewSDKShow : public engine::Behaviour {
public:
    void showMoreGame();
    void showRateHandle();
};

}  // namespace game
