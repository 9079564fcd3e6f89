/*
 * Flips the pedal's press value between +1 and -1 and enables the image that goes with it.
 */
#include "vehicles/controls/DirCtrl.h"

#include "platform/core/Debug.h"

namespace game {

void DirCtrl::Start() {
    if (!button) {
        engine::Debug::LogError("DirCtrl: no pedal button is set", this);
        return;
    }
    // OnDown flips the sign, so seeding -1 here makes the starting state +1, with dButton enabled
    // and rButton disabled.
    button->axisValue = -1.0f;
    OnDown();
}

void DirCtrl::OnDown() {
    if (!button) return;
    // Exact comparison works for the whole values stored here; another value matches neither
    // branch and stays as it is.
    if (button->axisValue == 1.0f) {
        button->axisValue = -1.0f;
        if (rButton) rButton->set_enabled(true);
        if (dButton) dButton->set_enabled(false);
    } else if (button->axisValue == -1.0f) {
        button->axisValue = 1.0f;
        if (rButton) rButton->set_enabled(false);
        if (dButton) dButton->set_enabled(true);
    }
}

void DirCtrl::OnUp() {
    if (dButton) dButton->color = engine::Color::white();
    if (rButton) rButton->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (button) button->axisValue = 1.0f;
}

}  // namespace game
