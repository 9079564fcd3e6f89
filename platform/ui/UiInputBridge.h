#pragma once

#include <map>

#include "platform/core/Vector2.h"

namespace engine {

class EventSystem;
class InputSystem;

// Feeds the raw input of the engine's input system to the event system each frame: every
// finger is its own pointer (press when it lands, moves, release when it lifts); with no
// finger on the screen the mouse is pointer -1 (primary button presses, hover moves). The
// input system lets the first finger stand in for the mouse, so mouse input is only read
// while no finger is tracked, and nothing is fed twice. The input system should be added to
// the engine before the UI system (the game host does so); otherwise the UI sees each input
// one frame late.
class UiInputBridge {
public:
    void Feed(const InputSystem& input, EventSystem& events);

private:
    std::map<int, Vector2> fingers_;  // tracked finger ids and their last positions
    bool mouseDown_ = false;
    bool hasMouse_ = false;
    Vector2 lastMouse_;
};

}  // namespace engine
