#include "vehicles/controls/ThrottleCtrl1.h"

#include "platform/input/CarInput.h"

namespace game {

void ThrottleCtrl1::OnThrottleDown() {
    // Without a gear toggle the pedal drives forward.
    const bool forward = !gears || gears->isOn();
    engine::CarInput::SetAxis(Name, forward ? 1.0f : -1.0f);
}

void ThrottleCtrl1::OnThrottleUp() { engine::CarInput::SetAxis(Name, 0.0f); }

}  // namespace game
