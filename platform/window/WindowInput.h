#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <SDL2/SDL_events.h>

#include "platform/input/KeyCode.h"

namespace engine {

class InputSystem;

// Turns a window's events into the platform's input, as a phone's screen and keys would give
// it: keys by name, the left mouse button as a finger (so the touch kit and the UI see a touch),
// the other buttons as mouse buttons, touch events as fingers. Window pixels count from the
// top-left; the game's from the bottom-left of a screen `height` pixels high.
class WindowInput {
public:
    // The finger the left mouse button stands for; touch fingers take the numbers after it.
    static constexpr int kMouseFinger = 0;

    static std::optional<KeyCode> KeyFor(SDL_Keycode key);
    void Feed(const SDL_Event& event, InputSystem& input, int width, int height);

private:
    int FingerFor(SDL_FingerID id, bool begin);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
