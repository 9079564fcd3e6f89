/*
 * Moves a content rect within a view rect by drag, wheel, scrollbar, spring and inertia.
 * UpdateBounds measures both as boxes in the view's local space, and CalculateOffset tells how far
 * the content must shift to cover the view again. Drag and wheel events move the content at once;
 * LateUpdate then runs the spring and inertia, measures the drag's velocity and, when something
 * changed, updates the scrollbars and raises onValueChanged. Scrollbar listeners lead back into
 * SetNormalizedPosition. The handlers and LateUpdate share velocity_, dragging_ and scrolling_,
 * which OnDisable clears.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/PointerEventData.h"

namespace engine {
namespace {

// Takes the screen point as a world point, which holds where world space of the UI is the screen
// in pixels.
Vector2 LocalPoint(const RectTransform* rt, Vector2 screen) {
    Vector3 p = rt->InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    return {p.x, p.y};
}

// How far an elastic content follows the finger past its end: less and less the further it
// is pulled, never more than the view size.
float RubberDelta(float overStretching, float viewSize) {
    // Returns before the division below would use a view of no size.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // With a view of 100, a pull of 100 past the end shows about 35.5, and a pull of 1000 about
    // 84.6.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

bool SameBox(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) { return aMin == bMin && aMax == bMax; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    // Without a viewport the object's own rect is the view; the result is null when its transform
    // is not a rect.
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds(Box& view, Box& box) const {
    // Cleared first so that the early returns leave defined boxes: both empty without a view, only
    // the content's empty without a content.
    view = {};
    box = {};
    RectTransform* vr = viewRect();
    if (!vr) return;
    Rect r = vr->rect();
    view = {r.min(), r.max()};
    RectTransform* c = content.get();
    if (!c) return;
    auto corners = c->GetWorldCorners();
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // Starts inside out, so the first corner sets both bounds.
    Vector2 hi = -lo;
    for (const Vector3& w : corners) {
        // Going through world space brings the content's own scale and rotation into the box.
        Vector3 p = vr->InverseTransformPoint(w);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // A content smaller than the view is treated as view-sized, placed by its pivot, so it
    // rests against the end its pivot names instead of floating freely.
    Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
    const Vector2 viewSize = view.size();
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewSize[a] - size[a];
        if (excess > 0.0f) {
            // With a view 200 high and a content box from 0 to 100 with pivot 1, the excess is 100
            // and the centre drops from 50 to 0. The box becomes -100 to 100: the top edge stays
            // and the room is added below.
            center[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewSize[a];
        }
    }
    box = {center - size * 0.5f, center + size * 0.5f};
}

// Tests a planned move without making it: delta is the shift to try, and the result is the
// correction to add to it. With a view from 0 to 100 and a box that would run from 20 to 220, the
// offset is -20. An axis that does not scroll stays at zero.
Vector2 ScrollRect::CalculateOffset(const Box& view, const Box& box, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // Bounds come through float transforms; a content a hair off its end is at its end,
    // or a spring that has settled would keep eating the velocity of the next flick.
    constexpr float kSlack = 1e-3f;
    const Vector2 lo = box.min + delta, hi = box.max + delta;
    // UpdateBounds makes the box at least as large as the view, so a gap can open at one end or
    // the other but not at both.
    if (horizontal) {
        if (lo.x > view.min.x + kSlack) offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x - kSlack) offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max.y - kSlack) offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y + kSlack) offset.y = view.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) c->set_anchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Box view, box;
    UpdateBounds(view, box);
    // The length that does not fit in the view. For a view from 0 to 100 and a box from -50 to 250
    // it is 200, and the position is 50 / 200 = 0.25. The result is not clamped, so content pulled
    // past an end reads below 0 or above 1.
    const float hidden = box.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) return view.min[axis] > box.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - box.min[axis]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    // A NaN or infinite value would otherwise be written into the content's position.
    if (!c || !std::isfinite(value)) return;
    Box view, box;
    UpdateBounds(view, box);
    const float hidden = box.size()[axis] - view.size()[axis];
    // NormalizedOnAxis turned round: a value of 0.25 with 200 hidden puts the content's lower edge
    // 50 below the view's.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float target = local[axis] + wantedMin - box.min[axis];
    // A value that matches the present place, such as one echoed by a scrollbar, falls within this
    // tolerance and leaves the velocity alone. A real jump stops the glide.
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->set_localPosition(local);
        velocity_[axis] = 0.0f;
    }
}

void ScrollRect::UpdateScrollbars(const Box& view, const Box& box, Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar.get()) {
        const float w = box.size().x;
        // The handle shows the visible share: a view of 100 on a content of 400 gives 0.25, and
        // being pulled 20 past the end shrinks it to 0.2. A content of no width fills the bar.
        h->set_size(w > 0.0f ? Mathf::Clamp01((view.size().x - std::fabs(offset.x)) / w) : 1.0f);
        h->set_value(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        const float ht = box.size().y;
        v->set_size(ht > 0.0f ? Mathf::Clamp01((view.size().y - std::fabs(offset.y)) / ht) : 1.0f);
        v->set_value(verticalNormalizedPosition());
    }
}

// Compares the assigned scrollbars with the ones being listened to, so replacing or clearing one
// at run time moves or drops the listener at the next LateUpdate.
void ScrollRect::HookScrollbars() {
    if (horizontalScrollbar.get() != hookedHorizontal_) {
        horizontalConnection_.Disconnect();
        hookedHorizontal_ = horizontalScrollbar.get();
        if (hookedHorizontal_)
            horizontalConnection_ =
                hookedHorizontal_->onValueChanged.AddListener(this, [this](float v) { SetNormalizedPosition(v, 0); });
    }
    if (verticalScrollbar.get() != hookedVertical_) {
        verticalConnection_.Disconnect();
        hookedVertical_ = verticalScrollbar.get();
        if (hookedVertical_)
            verticalConnection_ =
                hookedVertical_->onValueChanged.AddListener(this, [this](float v) { SetNormalizedPosition(v, 1); });
    }
}

void ScrollRect::UnhookScrollbars() {
    horizontalConnection_.Disconnect();
    verticalConnection_.Disconnect();
    // Forgetting the hooked scrollbars makes HookScrollbars connect them again on the next enable.
    hookedHorizontal_ = hookedVertical_ = nullptr;
}

void ScrollRect::OnEnable() {
    // Done first, so viewRect() can fall back on this object's own transform.
    RectTransform::Ensure(gameObject());
    HookScrollbars();
    // Makes the next LateUpdate refresh the scrollbars and raise onValueChanged even if nothing
    // moved.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    // OnDrag checks this flag, so a drag under way when the component is disabled does not carry
    // on after it is enabled again.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Sent on press, before any movement, so touching a gliding content stops it.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* vr = viewRect();
    if (!vr) return;
    // The start is taken when the drag begins, not at the press, so the content does not jump by
    // the threshold distance. OnDrag measures from here each time instead of adding up deltas, so
    // no error builds up.
    pointerStartLocal_ = LocalPoint(vr, e.position);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* vr = viewRect();
    if (!vr) return;
    Box view, box;
    UpdateBounds(view, box);
    Vector2 position = contentStartPosition_ + (LocalPoint(vr, e.position) - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(view, box, position - content->anchoredPosition());
    // Puts the content exactly at its end when the planned move would pass it.
    position += offset;
    // Elastic content may stick out by the damped amount. Pulled 100 past the end of a view of
    // 100, the offset is -100 and RubberDelta gives about -35.5, so the content rests 35.5 past
    // its end.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is left as it is, for LateUpdate to carry on as inertia.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Box view, box;
    UpdateBounds(view, box);
    // Wheel up (positive y) shows what is above, which moves the content down.
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // A list that scrolls one way also follows the other wheel axis when that one moved more.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Clamped content stops at its end here. Elastic content may go past it, and the spring in
    // LateUpdate brings it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(view, box, position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    HookScrollbars();
    RectTransform* c = content.get();
    if (!c) return;
    Box view, box;
    UpdateBounds(view, box);
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(view, box, Vector2::zero());
    // A drag owns the position while it lasts. The test on dt skips frames in which no time
    // passed.
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero()) && dt > 0.0f) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                // In a frame that had a wheel event the spring is three times slower, so it does
                // not fight the wheel.
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime,
                                                std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: with a rate of 0.1, one
                // second in a single step or in two halves leaves a tenth of the speed.
                velocity_[a] *= std::pow(decelerationRate, dt);
                // Decay alone would never quite reach zero, so speeds below one unit per second
                // are cut off.
                if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(view, box, position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends in the newest speed by time, so one uneven frame does not decide the flick; at a
        // dt of 0.02 it counts for a fifth. It must run before prevPosition_ is updated below.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Measured again because the content may have moved since the first measurement.
    UpdateBounds(view, box);
    const Vector2 position = c->anchoredPosition();
    if (!hasPrev_ || !SameBox(view.min, view.max, prevView_.min, prevView_.max) ||
        !SameBox(box.min, box.max, prevContent_.min, prevContent_.max) || position != prevPosition_) {
        UpdateScrollbars(view, box, offset);
        // Raised after the scrollbars are set, so listeners find them up to date. The values
        // stored below were measured before the call, so a move made by a listener is noticed in
        // the next frame.
        onValueChanged.Invoke(normalizedPosition());
        prevView_ = view;
        prevContent_ = box;
        prevPosition_ = position;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

}  // namespace engine
