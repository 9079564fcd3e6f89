/*
 * Stamps each press and release with the frame counter, so the edge reads only compare frame
 * numbers and nothing has to clear a flag.
 */
#include "platform/input/CarInputButton.h"

#include "platform/runtime/Time.h"

namespace engine {

void CarInputButton::Pressed() {
    // A repeated press while held keeps the first stamp, so down() does not fire again.
    if (held_) return;
    held_ = true;
    pressedFrame_ = Time::frameCount();
}

void CarInputButton::Released() {
    if (!held_) return;
    held_ = false;
    releasedFrame_ = Time::frameCount();
}

bool CarInputButton::down() const { return pressedFrame_ == Time::frameCount() - 1; }
bool CarInputButton::up() const { return releasedFrame_ == Time::frameCount() - 1; }

}  // namespace engine
