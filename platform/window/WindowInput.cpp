/*
 * Translates SDL events into key, mouse and touch calls on the input system. Feed handles one
 * event at a time, using KeyFor for keys and FingerFor to turn SDL's finger ids into small
 * numbers. `mouseDown_` and `fingers_` remember what is held between events, so each touch that
 * began is moved and ended under the same number. Events of other kinds are ignored.
 */
#include "platform/window/WindowInput.h"

#include <set>

#include "platform/input/InputSystem.h"

namespace engine {

std::optional<KeyCode> WindowInput::KeyFor(SDL_Keycode key) {
    // Ranges are mapped by offset: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2. This needs
    // both enums to list the letters in an unbroken run, and likewise the digits and F1 to F12
    // below.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // a device's back key
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        // Feed drops a key that has no counterpart here.
        default: return std::nullopt;
    }
}

// Finds the number of a held finger, or gives a new one when `begin` is set. A new finger takes
// the lowest free number, so with 1 and 3 held the next becomes 2. Returns -1 for an unknown
// finger that is not just going down.
int WindowInput::FingerFor(SDL_FingerID id, bool begin) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!begin) return -1;  // a finger that went down before the window had it
    std::set<int> taken;
    for (const auto& entry : fingers_) taken.insert(entry.second);
    // Starts after the mouse's number, so a touch and a held left button never share one.
    int finger = kMouseFinger + 1;
    while (taken.count(finger)) ++finger;
    return fingers_[id] = finger;
}

void WindowInput::Feed(const SDL_Event& event, InputSystem& input, int width, int height) {
    // Flips the vertical axis: in a window 720 high, y 20 from the top becomes 700 from the
    // bottom.
    auto at = [height](int x, int y) { return Vector3(static_cast<float>(x), static_cast<float>(height - y), 0.0f); };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats in the window; the game sees one press until it is let go.
            if (event.key.repeat) return;
            const std::optional<KeyCode> key = KeyFor(event.key.keysym.sym);
            if (!key) return;
            if (event.type == SDL_KEYDOWN) input.PressKey(*key);
            else input.ReleaseKey(*key);
            return;
        }
        case SDL_MOUSEMOTION:
            // A touch screen also sends mouse events for its fingers; the fingers count once.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.SetMousePosition(at(event.motion.x, event.motion.y));
            // The pointer position follows every move, but a touch moves only while the left
            // button is held.
            if (mouseDown_) input.MoveTouch(kMouseFinger, at(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            input.SetMousePosition(at(event.button.x, event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The finger down also holds mouse button 0, as a touch does on a phone.
                if (down && !mouseDown_) input.BeginTouch(kMouseFinger, at(event.button.x, event.button.y));
                if (!down && mouseDown_) input.EndTouch(kMouseFinger);
                mouseDown_ = down;
                return;
            }
            // Right is button 1 and middle is 2. Other buttons are dropped, though the pointer
            // position has already been updated.
            const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) return;
            if (down) input.PressMouseButton(button);
            else input.ReleaseMouseButton(button);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) return;
            // SDL gives finger positions as fractions of the window, so 0.25 across a width of
            // 1280 is pixel 320.
            const Vector3 p = at(static_cast<int>(event.tfinger.x * width), static_cast<int>(event.tfinger.y * height));
            if (event.type == SDL_FINGERDOWN) input.BeginTouch(finger, p);
            else if (event.type == SDL_FINGERMOTION) input.MoveTouch(finger, p);
            else {
                // The lifting point is passed on before the touch ends, so the game sees where the
                // finger left.
                input.MoveTouch(finger, p);
                input.EndTouch(finger);
                // Frees the number for the next finger that goes down.
                fingers_.erase(event.tfinger.fingerId);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
