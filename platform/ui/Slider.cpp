/*
 * Maps a pointer position along the slider's area to a value in its range and anchors the fill and
 * handle to match. Presses and drags share UpdateDrag, which goes through set_normalizedValue to
 * Set; Set clamps, stores, redraws and then notifies. offset_ is chosen at the press and holds for
 * the drag that follows.
 */
#include "platform/ui/Slider.h"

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

// NaN and infinity become minValue. The ends are sorted first because minValue may be the larger
// one, which makes the slider count down.
float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = minValue;
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends leave no range to divide by, so the position is taken as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::set_normalizedValue(float v) { set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(v)); }

RectTransform* Slider::clickRect() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part)
            if (auto* p = dynamic_cast<RectTransform*>(part->parent())) return p;
    return nullptr;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (reversed()) lo[a] = 1.0f - n;
        else hi[a] = n;
        fill->set_anchorMin(lo);
        fill->set_anchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        // Equal anchors pin the handle to a point along the axis, while it stays stretched across
        // it.
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->set_anchorMin(lo);
        handle->set_anchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = clickRect();
    if (!area) return;
    Rect r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    Vector2 local = LocalPoint(area, e.position) - r.position() - offset_;
    // On an area 200 long with range 0 to 10, a pointer 50 from the lower end gives t = 0.25 and
    // value 2.5, or 3 with wholeNumbers.
    float t = Mathf::Clamp01(local[a] / length);
    set_normalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    offset_ = Vector2::zero();
    // Grabbing the handle off its centre keeps that offset, so the value does not jump.
    if (RectTransform* handle = handleRect.get()) {
        Vector2 inHandle = LocalPoint(handle, e.position);
        if (handle->rect().Contains(inHandle)) offset_ = inHandle - handle->rect().center();
    }
    // A zero offset means the press missed the handle or hit its exact centre, so moving to the
    // pointer is right in both cases.
    if (offset_ == Vector2::zero()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
