#pragma once

namespace engine {

class GameObject;
class RectTransform;

// The sizes a layout sees for a rect: for each value, the highest-priority enabled layout
// element of the object that has an opinion (the largest among equals), else 0. Preferred is
// never below min. Axis 0 is horizontal, 1 vertical. Inside a layout pass values are
// computed once per pass; outside one each call computes afresh.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // All three at once, with one look at the object's components.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
    // An enabled layout element of the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const GameObject* go);
};

}  // namespace engine
