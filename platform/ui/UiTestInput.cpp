#include "platform/ui/UiTestInput.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Vector2 UiTestInput::CenterOf(const GameObject* target) {
    if (!IsAlive(target)) return Vector2::zero();
    auto* rt = dynamic_cast<const RectTransform*>(target->transform());
    return rt ? rt->WorldRect().center() : Vector2(target->transform()->position());
}

bool UiTestInput::TapAt(Vector2 p, int pointerId) {
    EventSystem* es = EventSystem::current();
    if (!es) {
        Debug::LogError("UI tap: there is no active event system; add an EventSystem to the scene");
        return false;
    }
    es->SubmitPointerDown(p, pointerId);
    es->SubmitPointerUp(p, pointerId);
    return true;
}

bool UiTestInput::Tap(GameObject* target, int pointerId) {
    if (!IsAlive(target) || !dynamic_cast<RectTransform*>(target->transform())) {
        Debug::LogError("UI tap: the target is not a live UI object");
        return false;
    }
    return TapAt(CenterOf(target), pointerId);
}

}  // namespace engine
