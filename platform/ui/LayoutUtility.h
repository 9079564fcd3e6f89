#pragma once

#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class ILayoutElement;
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

    // The layout elements of one object, found once so that a layout pass asks them without
    // looking through the object's components again.
    struct Source {
        const ILayoutElement* element;
        const Behaviour* behaviour;  // nothing for an element that is not a behaviour
    };
    // Appends the object's layout elements; false when one of them asks to ignore layout.
    static bool CollectSources(const GameObject* go, std::vector<Source>& out);
    static void GetSizes(const Source* begin, const Source* end, int axis, float& min, float& preferred,
                         float& flexible);
    // An enabled layout element of the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const GameObject* go);
};

}  // namespace engine
