#pragma once

#include <array>
#include <typeinfo>

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace engine {

class TypeRegistry;

// The transform of a UI object: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot and a size delta. The anchored position is the pivot's offset from the
// anchor reference point; it is kept when the parent's rectangle changes or the rect moves to
// another parent, so children follow their anchors.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // `t` as a rect transform, or null. Rects walk their parent chain on every read, so this
    // compares the exact type (the class is final) instead of a cast through the hierarchy.
    static RectTransform* Of(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // The rect transform of `go`, turning its Transform into one when it has a plain one.
    static RectTransform* Ensure(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // The rectangle in local space (its origin at the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Places one axis in a single step (point anchor, size, anchored position): what layout
    // controllers do to every child, without reshaping the children once per value.
    void SetAxisPlacement(int axis, float anchor, float size, float anchoredPosition);
    // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle in screen space for an overlay canvas (world space of overlay UI is the
    // screen in pixels).
    Rect WorldRect() const;

    // The parent's rectangle, or an empty one at the origin when the parent is not a rect.
    Rect ParentRect() const;

    // Layout hears of changes to the hierarchy, to activity and to the rect itself.
    void OnHierarchyChanged() override;
    void OnDestroying() override;
    // Moved under another parent without keeping its world place, it keeps its anchored
    // position and size delta, so it sits where its anchors put it in the new parent.
    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

private:
    // Content and copies write the stored values directly; the local position already holds
    // the placement they describe.
    friend void RegisterUiTypes(TypeRegistry& registry);

    static Vector2 AnchorReference(const Rect& parentRect, Vector2 aMin, Vector2 aMax, Vector2 pivot);
    Rect RectIn(const Rect& parentRect) const;
    template <class Mutate>
    void Reshape(Mutate mutate);
    void ParentRectChanged(const Rect& oldParentRect);
    void NotifyChildren(const Rect& oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
