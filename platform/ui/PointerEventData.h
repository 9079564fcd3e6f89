#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

// The state of one pointer (a finger or the mouse) as the event system tracks it, handed to
// every pointer and drag handler. Positions are screen pixels from the lower-left corner.
class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // Unscaled time of the last press, and how many presses in a row fell on the same object.
    float clickTime = 0.0f;
    int clickCount = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    // Cleared by a drag, so a press that turned into a drag does not also click.
    bool eligibleForClick = false;

    // The object under the pointer that took the enter event, the one that took the press (or
    // would take the click), the object actually hit by the press, and the drag target.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects the pointer is inside of (the entered object and its ancestors).
    std::vector<Ref<GameObject>> hovered;

    // A handler that takes the event for good may mark it used.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

private:
    bool used_ = false;
};

}  // namespace engine
