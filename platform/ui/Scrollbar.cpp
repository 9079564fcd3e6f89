/*
 * Turns presses and drags into a value from 0 to 1 and anchors the handle to show it. The start of
 * a drag records where the handle was grabbed, each later move goes through UpdateDrag to Set, and
 * Set moves the handle before it tells listeners. value_ keeps the unsnapped number and value()
 * snaps it on reading, so a change counts only when the snapped result differs.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/PointerEventData.h"

namespace engine {
namespace {

Vector2 LocalPoint(const RectTransform* rt, Vector2 screen) {
    Vector3 p = rt->InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    return {p.x, p.y};
}

}  // namespace

// With 5 steps a stored 0.3 reads as round(1.2) / 4 = 0.25.
float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    const float before = value();
    // Stored even when the snapped value stays the same and the call ends without redrawing or
    // notifying.
    value_ = Mathf::Clamp01(v);
    if (before == value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::set_size(float v) {
    if (!std::isfinite(v)) return;
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

RectTransform* Scrollbar::container() const {
    RectTransform* handle = handleRect.get();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int a = axis();
    // The handle travels only over the part of the bar it leaves free: size 0.2 at value 0.5 gives
    // movement 0.4, so anchors 0.4 to 0.6.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 lo(0, 0), hi(1, 1);
    if (reversed()) {
        lo[a] = 1.0f - movement - size_;
        hi[a] = 1.0f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + size_;
    }
    handle->set_anchorMin(lo);
    handle->set_anchorMax(hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = container();
    RectTransform* handle = handleRect.get();
    if (!area || !handle) return;
    const int a = axis();
    Rect r = area->rect();
    const float remaining = (a == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle as long as the bar has no travel, and dividing by it below would fail.
    if (remaining <= 0.0f) return;
    // Where the handle's lower corner would be, from the pointer less the grab offset.
    Vector2 handleCenter = LocalPoint(area, e.position) - offset_ - r.position();
    Vector2 handleSize = handle->rect().size();
    float corner = handleCenter[a] - handleSize[a] * 0.5f;
    float t = corner / remaining;
    set_value(reversed() ? 1.0f - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    Vector2 inHandle = LocalPoint(handle, e.position);
    if (handle->rect().Contains(inHandle)) return;
    // A press on the bar beside the handle pages towards the pointer.
    const int a = axis();
    const bool beyond = inHandle[a] > handle->rect().center()[a];
    const float step = (size_ > 0.0f ? size_ : 0.1f) * (beyond != reversed() ? 1.0f : -1.0f);
    // Stepping from the raw value lets small pages add up: with 11 steps and size 0.04, the first
    // press still reads 0 and the second reads 0.1.
    set_value(value_ + step);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    offset_ = Vector2::zero();
    if (RectTransform* handle = handleRect.get()) {
        // Uses the press position because the pointer may have moved before the drag began.
        Vector2 inHandle = LocalPoint(handle, e.pressPosition);
        if (handle->rect().Contains(inHandle)) offset_ = inHandle - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
