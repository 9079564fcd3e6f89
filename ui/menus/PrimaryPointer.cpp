/*
 * Tests the mouse button first, then searches the current touches for any finger in its Began
 * phase.
 */
#include "ui/menus/PrimaryPointer.h"

#include "platform/input/Input.h"

namespace game {

bool PrimaryPointerDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace game
