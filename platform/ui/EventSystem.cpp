/*
 * Queues submitted pointer changes and replays them through the pointer processor when Process
 * runs. The processor holds the tracked pointers, which the hover query then reads. Enabling makes
 * this the UI system's current event system; disabling drops both the queue and the pointer state,
 * so a press does not carry over to the next enable.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiSystem.h"

namespace engine {

EventSystem* EventSystem::current() { return UiSystem::Current().eventSystem(); }

void EventSystem::OnEnable() { UiSystem::Current().set_eventSystem(this); }

void EventSystem::OnDisable() {
    pending_.clear();
    pointers_.Reset();
    UiSystem& ui = UiSystem::Current();
    // Another event system may have become current since; clearing without this test would unset
    // that one.
    if (ui.eventSystem() == this) ui.set_eventSystem(nullptr);
}

void EventSystem::SubmitPointerDown(Vector2 p, int id, PointerEventData::InputButton button) {
    pending_.push_back({Kind::Down, id, p, {}, button});
}
void EventSystem::SubmitPointerMove(Vector2 p, int id) { pending_.push_back({Kind::Move, id, p, {}, {}}); }
void EventSystem::SubmitPointerUp(Vector2 p, int id) { pending_.push_back({Kind::Up, id, p, {}, {}}); }
void EventSystem::SubmitScroll(Vector2 p, Vector2 delta, int id) { pending_.push_back({Kind::Scroll, id, p, delta, {}}); }

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    // Handlers may submit more input; that waits for the next frame.
    std::vector<Submission> batch;
    // The swap also keeps the loop valid: a handler that submits input grows pending_, not the
    // vector being walked.
    batch.swap(pending_);
    // A negative threshold counts as 0.
    const float threshold = static_cast<float>(pixelDragThreshold < 0 ? 0 : pixelDragThreshold);
    for (const Submission& s : batch) {
        // Changes left in the batch are discarded with it, not put back in the queue.
        if (!isActiveAndEnabled()) return;  // a handler switched the UI's input off
        switch (s.kind) {
            case Kind::Down: pointers_.Press(s.pointerId, s.position, s.button); break;
            case Kind::Move: pointers_.Move(s.pointerId, s.position, threshold); break;
            case Kind::Up: pointers_.Release(s.pointerId, s.position, threshold); break;
            case Kind::Scroll: pointers_.Scroll(s.pointerId, s.position, s.scrollDelta); break;
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMousePointerId) {
        // The mouse id doubles as the default query, so finger ids 0 to 4 are tried as well;
        // another id is looked up alone.
        for (int id : {kMousePointerId, 0, 1, 2, 3, 4})
            if (const PointerEventData* d = pointers_.Find(id); d && d->pointerEnter) return true;
        return false;
    }
    const PointerEventData* d = pointers_.Find(pointerId);
    return d && d->pointerEnter;
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) const { UiRaycaster::RaycastAll(p, results); }

}  // namespace engine
