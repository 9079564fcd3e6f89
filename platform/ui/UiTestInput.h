#pragma once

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
    // The centre of the object's world rect (screen pixels on an overlay canvas).
    static Vector2 CenterOf(const GameObject* target);
};

}  // namespace engine
