/*
 * Mirrors a target rectangle's layout values into valueInfo on each Update and collapses its
 * anchors to a point on request. CaculateInParentAnchor works out where the pivot lies as a
 * fraction of the parent; the button handlers pass that stored fraction to the static setters,
 * which move the anchors there, zero the offset and restore the size. The handlers therefore act
 * on the state seen by the last Update.
 */
#include "ui/controls/RectTransformInfoViewer.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace game {

using engine::RectTransform;
using engine::Vector2;

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const RectTransform* item) {
    if (!item) return;
    anchoredPosition = item->anchoredPosition();
    anchoredPosition3D = item->anchoredPosition3D();
    anchorMax = item->anchorMax();
    anchorMin = item->anchorMin();
    offsetMax = item->offsetMax();
    offsetMin = item->offsetMin();
    pivot = item->pivot();
    rect = item->rect();
    rectSize = {rect.width, rect.height};
    sizeDelta = item->sizeDelta();
    inParentAnchor = CaculateInParentAnchor(item);
}

void RectTransformInfoViewer::Update() {
    if (targetRect) valueInfo.GetValueInfo(targetRect.get());
}

void RectTransformInfoViewer::SetVerticalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, RectTransform::Axis::Vertical);
}

// Passes the vertical axis, as the vertical handler does; kept for scenes that bind it.
void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, RectTransform::Axis::Vertical);
}

void RectTransformInfoViewer::SetAllAnchorToParentAnchor() {
    SetToParentAnchorBothAxis(targetRect.get(), valueInfo.inParentAnchor);
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(RectTransform* targetRect, Vector2 inParentAnchor,
                                                      RectTransform::Axis axis) {
    if (!engine::IsAlive(targetRect)) {
        engine::Debug::LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    const int a = axis == RectTransform::Axis::Horizontal ? 0 : 1;
    // Read before the anchors change: with anchors apart, moving them alters the rectangle's size,
    // and SetSizeWithCurrentAnchors restores it at the end.
    const float size = a == 0 ? targetRect->rect().width : targetRect->rect().height;
    Vector2 aMin = targetRect->anchorMin();
    Vector2 aMax = targetRect->anchorMax();
    Vector2 pos = targetRect->anchoredPosition();
    // When this is the pivot's own place from CaculateInParentAnchor, an offset of 0 leaves the
    // pivot where it was; the other axis is written back unchanged.
    const float anchor = a == 0 ? inParentAnchor.x : inParentAnchor.y;
    (a == 0 ? aMin.x : aMin.y) = anchor;
    (a == 0 ? aMax.x : aMax.y) = anchor;
    (a == 0 ? pos.x : pos.y) = 0.0f;
    targetRect->set_anchorMin(aMin);
    targetRect->set_anchorMax(aMax);
    targetRect->set_anchoredPosition(pos);
    targetRect->SetSizeWithCurrentAnchors(axis, size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(RectTransform* targetRect, Vector2 inParentAnchor) {
    if (!engine::IsAlive(targetRect)) {
        engine::Debug::LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    // Taken before the anchors move, since both sizes are put back afterwards.
    const engine::Rect r = targetRect->rect();
    targetRect->set_anchorMin(inParentAnchor);
    targetRect->set_anchorMax(inParentAnchor);
    targetRect->set_anchoredPosition({0.0f, 0.0f});
    targetRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width);
    targetRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height);
}

Vector2 RectTransformInfoViewer::CaculateInParentAnchor(const RectTransform* item) {
    // Without an item, or a parent that is a RectTransform, there is nothing to measure against
    // and the middle is returned.
    if (!item) return {0.5f, 0.5f};
    engine::Transform* parentT = item->parent();
    auto* parent = dynamic_cast<const RectTransform*>(parentT);
    if (!parent) return {0.5f, 0.5f};
    const engine::Rect pr = parent->rect();
    const Vector2 p = item->anchoredPosition();
    return {CaculateAnchorPosition(p.x, pr.width, item->anchorMin().x, item->anchorMax().x, item->pivot().x),
            CaculateAnchorPosition(p.y, pr.height, item->anchorMin().y, item->anchorMax().y, item->pivot().y)};
}

float RectTransformInfoViewer::CaculateAnchorPosition(float currentPosition, float parentSizeValue,
                                                      float contentAnchorMin, float contentAnchorMax,
                                                      float contentPivot) {
    // Guards the division below; a parent without size gives the middle.
    if (std::fabs(parentSizeValue) <= 1.401298e-45f) return 0.5f;
    // c is the distance from the anchor reference point to the parent's centre, the two anchors
    // being weighted by the pivot. With parent size 200, both anchors 0, pivot 0.5 and position
    // 50, c is 100 and the result is (50 - 100 + 100) / 200 = 0.25. A pivot outside the parent
    // gives a value outside 0..1, which is not clamped.
    const float c = ((0.5f - contentAnchorMax) * contentPivot + (0.5f - contentAnchorMin) * (1.0f - contentPivot)) *
                    parentSizeValue;
    return (currentPosition - c + parentSizeValue / 2.0f) / parentSizeValue;
}

}  // namespace game
