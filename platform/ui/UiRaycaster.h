#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

// Finds the graphics under a screen point over every enabled screen-space canvas: enabled
// raycast-target graphics of active objects whose canvas groups block raycasts, hit inside
// their rect and every mask above them. Results come topmost first: higher canvas sorting
// order first, then later in draw order (a later sibling or a child is drawn over).
class UiRaycaster {
public:
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The topmost hit, or an invalid result.
    static RaycastResult RaycastTop(Vector2 screenPoint);
};

}  // namespace engine
