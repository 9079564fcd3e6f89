#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

namespace game {

// A pedal with a gear toggle: pressed, it drives its car input axis to +1 in forward gear
// (toggle on) or -1 in reverse; released, to 0.
class ThrottleCtrl1 : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> gears;
    std::string Name;

    void OnThrottleDown();
    void OnThrottleUp();
};

}  // namespace game
