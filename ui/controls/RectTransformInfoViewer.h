/*
 * Declares a live readout of one rectangle and the handlers that act on it. Update refreshes
 * valueInfo from targetRect, and the handlers feed its inParentAnchor to the static setters. Those
 * keep no state, so they can also be called directly with another rectangle and anchor.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Shows every layout value of a UI rectangle and re-anchors it to a point anchor at its
// pivot without moving it (layout work bound to buttons).
class RectTransformInfoViewer : public engine::Behaviour {
public:
    // A snapshot of one moment; GetValueInfo with null leaves the earlier values in place.
    struct RectValueInfo {
        engine::Vector2 anchoredPosition;
        engine::Vector3 anchoredPosition3D;
        engine::Vector2 anchorMax;
        engine::Vector2 anchorMin;
        engine::Vector2 offsetMax;
        engine::Vector2 offsetMin;
        engine::Vector2 pivot;
        engine::Rect rect;
        // Width and height copied from rect, not measured separately.
        engine::Vector2 rectSize;
        engine::Vector2 sizeDelta;
        // Where the pivot lies in the parent, as a fraction per axis: 0.25 is a quarter of the way
        // across, and 0.5 also stands for no usable parent.
        engine::Vector2 inParentAnchor;

        void GetValueInfo(const engine::RectTransform* item);
    };

    engine::Ref<engine::RectTransform> targetRect;
    RectValueInfo valueInfo;

    void Update() override;
    void SetVerticalToParentAnchor();
    void SetHorizontalToParentAnchor();
    void SetAllAnchorToParentAnchor();

    static void SetToParentAnchorByAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor,
                                        engine::RectTransform::Axis axis);
    static void SetToParentAnchorBothAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor);
    static engine::Vector2 CaculateInParentAnchor(const engine::RectTransform* item);

private:
    static float CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin,
                                        float contentAnchorMax, float contentPivot);
};

}  // namespace game
