/*
 * Keeps a cloned handle and a scrollbar's value in step, in one direction at a time. CloneHandle
 * builds the touch area and the visible clone from the original handle. After that Update resizes
 * the clone each frame and either places it from the value or, while drag is set, reads the value
 * back from its position. The pointer handlers only move the clone and switch drag; the value
 * itself changes in Update.
 */
#include "ui/scroll/ScrollbarAdjust.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/runtime/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace game {

namespace {

using Direction = engine::Scrollbar::Direction;

// A copy of the handle beside it, drawn (the handle itself no longer is).
engine::RectTransform* CloneBeside(engine::RectTransform& handle) {
    engine::GameObject* copy = engine::Instantiate(handle.gameObject(), handle.parent());
    if (!copy) return nullptr;
    // CloneHandle has already switched off the image on the handle being copied, so the copy must
    // switch its own back on.
    if (auto* image = copy->GetComponent<engine::Image>()) image->set_enabled(true);
    return engine::RectTransform::Ensure(copy);
}

// With both anchors on the parent's middle, sizeDelta is the real size and anchoredPosition is
// measured from that middle. The offset maths below depends on this.
void Centre(engine::RectTransform& rect, engine::Vector2 size) {
    rect.set_anchorMin({0.5f, 0.5f});
    rect.set_anchorMax({0.5f, 0.5f});
    rect.set_pivot({0.5f, 0.5f});
    rect.set_localRotation(engine::Quaternion::identity());
    rect.set_localScale({1, 1, 1});
    rect.set_sizeDelta(size);
}

}  // namespace

bool ScrollbarAdjust::Vertical() const { return scrollbar && scrollbar->axis() == 1; }

void ScrollbarAdjust::Reset() {
    scrollbar = GetComponent<engine::Scrollbar>();
    if (!scrollbar) return;
    handle = scrollbar->handleRect;
    scrollBarRect = engine::RectTransform::Ensure(gameObject());
}

void ScrollbarAdjust::CloneHandle() {
    if (!handle) return;
    if (auto* image = handle->GetComponent<engine::Image>()) image->set_enabled(false);
    // The touch area first, so the visible clone draws above it.
    SetExpandArea();
    if (!targetCloneHandle) {
        targetCloneHandle = CloneBeside(*handle);
        if (targetCloneHandle && scrollbar)
            scrollbar->targetGraphic = targetCloneHandle->GetComponent<engine::Image>();
    }
    SetAnchor();
}

// Expects a handle when expandArea is still empty; CloneHandle checks that before calling.
void ScrollbarAdjust::SetExpandArea() {
    if (!expandArea) {
        expandArea = CloneBeside(*handle);
        if (!expandArea) return;
        if (auto* image = expandArea->GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
        expandArea->gameObject()->set_name("ExpandScrollArea");
    }
    if (!scrollBarRect) return;
    const engine::Vector2 bar = scrollBarRect->rect().size();
    // Only the thickness is multiplied: a vertical bar of 8 by 400 with a factor of 3 gets a touch
    // area of 24 by 400.
    Centre(*expandArea, Vertical() ? engine::Vector2(bar.x * expandScrollBarAreaValue, bar.y)
                                   : engine::Vector2(bar.x, bar.y * expandScrollBarAreaValue));
    expandArea->set_anchoredPosition({0, 0});
}

void ScrollbarAdjust::SetAnchor() {
    if (!targetCloneHandle || !scrollBarRect || !scrollbar) return;
    const engine::Vector2 bar = scrollBarRect->rect().size();
    const float share = scrollbar->size();
    // The clone takes the scrollbar's size as its share of the bar's length: 0.25 of a bar 400
    // long gives 100.
    Centre(*targetCloneHandle, Vertical() ? engine::Vector2(bar.x, bar.y * share) : engine::Vector2(bar.x * share, bar.y));
}

void ScrollbarAdjust::Update() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        // Stops further updates when a part is missing; nothing in this class enables it again.
        set_enabled(false);
        return;
    }
    SetAnchor();
    // Takes both coordinates, because AdjustRect overwrites just the one along the bar and writes
    // the other back as it was.
    targetAnchorPosition = targetCloneHandle->anchoredPosition();
    if (drag) AdjustScrollValue();
    else AdjustRect();
}

// Offset of the handle's centre from the bar's centre, as a share of the bar's length. The handle
// can travel only over the part it does not fill: value 1 and size 0.25 give 0.5 * 0.75 = 0.375,
// or 150 on a bar of 400, where the handle's end meets the bar's end.
float ScrollbarAdjust::OffsetPercent() const { return (scrollbar->value() - 0.5f) * (1.0f - scrollbar->size()); }

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const float free = 1.0f - scrollbar->size();
    // A handle that fills the bar (or a bar of no length) has nowhere to go: keep the value.
    if (free <= 0.0f || length <= 0.0f) return scrollbar->value();
    // The inverse of OffsetPercent: 150 / 400 / 0.75 + 0.5 is 1 again. Nothing is clamped here, so
    // an offset past the end of travel gives a result outside 0 to 1.
    return offset / length / free + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const { return (1.0f - scrollbar->size()) * 0.5f; }

void ScrollbarAdjust::AdjustRect() {
    const float p = OffsetPercent();
    const engine::Vector2 bar = scrollBarRect->rect().size();
    // Positive offsets point up or right, so the two directions that run the other way flip the
    // sign. AdjustScrollValue must use the same signs, or the clone would jump when a drag begins
    // or ends.
    switch (scrollbar->direction) {
        case Direction::BottomToTop: targetAnchorPosition.y = p * bar.y; break;
        case Direction::TopToBottom: targetAnchorPosition.y = -p * bar.y; break;
        case Direction::LeftToRight: targetAnchorPosition.x = p * bar.x; break;
        case Direction::RightToLeft: targetAnchorPosition.x = -p * bar.x; break;
    }
    targetCloneHandle->set_anchoredPosition(targetAnchorPosition);
}

void ScrollbarAdjust::AdjustScrollValue() {
    const engine::Vector2 at = targetCloneHandle->anchoredPosition();
    const engine::Vector2 bar = scrollBarRect->rect().size();
    float offset = 0.0f;
    switch (scrollbar->direction) {
        case Direction::BottomToTop: offset = at.y; break;
        case Direction::TopToBottom: offset = -at.y; break;
        case Direction::LeftToRight: offset = at.x; break;
        case Direction::RightToLeft: offset = -at.x; break;
    }
    scrollbar->set_value(OffsetValue(offset, Vertical() ? bar.y : bar.x));
}

void ScrollbarAdjust::MoveTo(const engine::PointerEventData& eventData) {
    if (!targetCloneHandle) return;
    // On an overlay canvas world and screen positions are the same.
    targetCloneHandle->set_position({eventData.position.x, eventData.position.y, 0.0f});
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& eventData) {
    // From now on Update reads the value from the clone, so a press on the bar makes the list jump
    // there on the next Update.
    drag = true;
    MoveTo(eventData);
    ClampHandle();
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& eventData) {
    MoveTo(eventData);
    // With drag off, the next Update places the clone from the scrollbar's value again.
    drag = false;
    ClampHandle();
}

void ScrollbarAdjust::ClampHandle() {
    if (!targetCloneHandle || !scrollBarRect || !scrollbar) return;
    // std::clamp needs its low bound not above its high one, which holds while the scrollbar's
    // size is at most 1. At size 0.25 on a bar of 400 the limits are -150 and 150. The coordinate
    // across the bar returns to 0, since MoveTo sets both.
    const float m = MaxOffsetValue();
    const engine::Vector2 bar = scrollBarRect->rect().size();
    engine::Vector2 at = targetCloneHandle->anchoredPosition();
    if (Vertical()) at = {0.0f, std::clamp(at.y, -bar.y * m, bar.y * m)};
    else at = {std::clamp(at.x, -bar.x * m, bar.x * m), 0.0f};
    targetCloneHandle->set_anchoredPosition(at);
    targetAnchorPosition = at;
}

}  // namespace game
