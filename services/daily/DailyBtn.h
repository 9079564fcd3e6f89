#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A menu button that opens the daily bonus panel, or closes the top panel when the daily one
// is on the stack.
class DailyBtn : public engine::Behaviour {
public:
    void DailyClick();
};

}  // namespace game
