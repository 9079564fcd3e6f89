/*
 * Reads the toggle anew each frame, so changes made from code show as well; without a toggle
 * neither image is touched.
 */
#include "ui/controls/ONOFF.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace game {

void ONOFF::Start() { toggle = gameObject()->GetComponent<engine::Toggle>(); }

void ONOFF::Update() {
    if (!toggle) return;
    const bool isOn = toggle->isOn();
    if (on) on->set_enabled(isOn);
    if (off) off->set_enabled(!isOn);
}

}  // namespace game
