/*
 * Compares this frame's touches and mouse state with what the last call saw and submits the
 * differences as pointer events. Touches go first, and the mouse is read only when they leave
 * nothing to follow.
 */
#include "platform/ui/UiInputBridge.h"

#include <set>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void UiInputBridge::Feed(const InputSystem& input, EventSystem& events) {
    // Ids present in this frame; a tracked finger absent from it is released below at its last
    // known position.
    std::set<int> seen;
    for (const Touch& t : input.touches()) {
        seen.insert(t.fingerId);
        auto it = fingers_.find(t.fingerId);
        if (it == fingers_.end()) {
            // A finger may land and move (or even lift) within one frame.
            events.SubmitPointerDown(t.position, t.fingerId);
            it = fingers_.emplace(t.fingerId, t.position).first;
        } else if (t.position != it->second) {
            events.SubmitPointerMove(t.position, t.fingerId);
        }
        it->second = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            events.SubmitPointerUp(t.position, t.fingerId);
            fingers_.erase(it);
        }
    }
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        events.SubmitPointerUp(it->second, it->first);  // gone without an end phase
        it = fingers_.erase(it);
    }
    if (!input.touches().empty() || !fingers_.empty()) return;

    const Vector3 m = input.mousePosition();
    const Vector2 mouse(m.x, m.y);
    const bool held = input.GetKey(KeyCode::Mouse0);
    // A press carries its own position, so it needs no move; a release, sent last, may follow a
    // move in the same frame.
    if (held && !mouseDown_) {
        events.SubmitPointerDown(mouse, EventSystem::kMousePointerId);
    } else if (hasMouse_ && mouse != lastMouse_) {
        events.SubmitPointerMove(mouse, EventSystem::kMousePointerId);
    }
    if (!held && mouseDown_) events.SubmitPointerUp(mouse, EventSystem::kMousePointerId);
    mouseDown_ = held;
    // Until one position is stored, a difference from lastMouse_ means nothing and no move is
    // sent.
    hasMouse_ = true;
    lastMouse_ = mouse;
}

}  // namespace engine
