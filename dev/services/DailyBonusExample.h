#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The daily bonus trial scene's buttons: opens the bonus canvas, and moves the stored claim
// day one more day back on each press, so the next opening meets a new day.
class DailyBonusExample : public engine::Behaviour {
public:
    int d = 0;

    void OnOpen();
    void OneDayLater();
};

}  // namespace game
