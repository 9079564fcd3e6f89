/*
 * Forwards the static input calls to the InputSystem of the current engine and keeps no state of
 * its own. Mouse button reads are turned into key reads first, so buttons and keys share one set
 * of held, down and up states. Indexes and button numbers are checked here; names and key codes
 * are passed on as they are.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"

namespace engine {
namespace {

// Looked up on each call and not cached, so reads follow whichever engine is current.
InputSystem& Sys() { return InputSystem::Current(); }

// On false, key is left unwritten, so callers must not read it.
bool MouseKey(int button, KeyCode& key) {
    if (button < 0 || button >= kMouseButtonCount) {
        Debug::LogError("Input: there is no mouse button " + std::to_string(button));
        return false;
    }
    // Relies on the mouse key codes being consecutive: button 2 becomes Mouse0 + 2.
    key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    return true;
}

}  // namespace

float Input::GetAxis(std::string_view axisName) { return Sys().GetAxis(axisName); }
float Input::GetAxisRaw(std::string_view axisName) { return Sys().GetAxisRaw(axisName); }
bool Input::GetButton(std::string_view buttonName) { return Sys().GetButton(buttonName); }
bool Input::GetButtonDown(std::string_view buttonName) { return Sys().GetButtonDown(buttonName); }
bool Input::GetButtonUp(std::string_view buttonName) { return Sys().GetButtonUp(buttonName); }

bool Input::GetKey(KeyCode key) { return Sys().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Sys().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Sys().GetKeyUp(key); }
bool Input::anyKey() { return Sys().anyKey(); }
bool Input::anyKeyDown() { return Sys().anyKeyDown(); }

int Input::touchCount() { return static_cast<int>(Sys().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Sys().touches();
    // With two touches, indexes 0 and 1 pass; -1 and 2 give the default touch.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(touches.size()) + " touches)");
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return Sys().multiTouchEnabled(); }
void Input::set_multiTouchEnabled(bool value) { Sys().set_multiTouchEnabled(value); }

Vector3 Input::mousePosition() { return Sys().mousePosition(); }
bool Input::GetMouseButton(int button) {
    KeyCode key;
    // The && matters: key has no value until MouseKey succeeds, and a bad button stops here and
    // reads false.
    return MouseKey(button, key) && Sys().GetKey(key);
}
bool Input::GetMouseButtonDown(int button) {
    KeyCode key;
    return MouseKey(button, key) && Sys().GetKeyDown(key);
}
bool Input::GetMouseButtonUp(int button) {
    KeyCode key;
    return MouseKey(button, key) && Sys().GetKeyUp(key);
}

Vector3 Input::acceleration() { return Sys().acceleration(); }
DeviceOrientation Input::deviceOrientation() { return Sys().deviceOrientation(); }

}  // namespace engine
