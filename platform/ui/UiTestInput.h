#pragma once

#include <string_view>

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

// Scripted pointer input for tests and headless runs, through the current event system.
// Everything submitted is applied at the next frame's input phase.
class UiTestInput {
public:
    // Presses and releases at the centre of the object's world rect: a click on whatever is
    // topmost there. False (and an error line) without an event system or a UI object.
    static bool Tap(GameObject* target, int pointerId = 0);
    static bool TapAt(Vector2 screenPosition, int pointerId = 0);
    // Taps the active object found by name or path ("Canvas/Panel/Play"); false (and an error
    // line) when there is none. The shape the scripted input's tap handler takes.
    static bool TapNamed(std::string_view nameOrPath, int pointerId = 0);
    // Enters `text` into the active text field found by name or path as one finished edit:
    // focused, its text replaced, the edit ended. False (and an error line) when there is no
    // such field or it takes no typing (read-only, not interactable). The shape of the
    // scripted input's text handler.
    static bool EnterText(std::string_view nameOrPath, std::string_view text);
    // The centre of the object's world rect (screen pixels on an overlay canvas).
    static Vector2 CenterOf(const GameObject* target);
};

}  // namespace engine
