/*
 * Finds or adds the listener on an object and fires its events as the pointer goes down and up
 * there; repeated Get calls find the same component, so its subscribers share one pair of events.
 */
#include "vehicles/controls/PointerListener.h"

#include "platform/core/GameObject.h"

namespace game {

PointerListener* PointerListener::Get(engine::GameObject* target) {
    if (!target) return nullptr;
    if (auto* listener = target->GetComponent<PointerListener>()) return listener;
    return target->AddComponent<PointerListener>();
}

void PointerListener::OnPointerDown(engine::PointerEventData&) { onDown.Invoke(); }

void PointerListener::OnPointerUp(engine::PointerEventData&) { onUp.Invoke(); }

}  // namespace game
