/*
 * Drives the UI from a script, feeding the current event system for taps and the text field itself
 * for typing. A tap by name or by object narrows down to a screen point and ends in TapAt, which
 * submits the press and release. Text entry sends no pointer events: the field is found, focused,
 * changed and closed within the one call.
 */
#include "platform/ui/UiTestInput.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Vector2 UiTestInput::CenterOf(const GameObject* target) {
    if (!IsAlive(target)) return Vector2::zero();
    // Only a RectTransform has a world rect; any other live target falls back to its transform's
    // position.
    auto* rt = dynamic_cast<const RectTransform*>(target->transform());
    return rt ? rt->WorldRect().center() : Vector2(target->transform()->position());
}

bool UiTestInput::TapAt(Vector2 p, int pointerId) {
    EventSystem* es = EventSystem::current();
    if (!es) {
        Debug::LogError("UI tap: there is no active event system; add an EventSystem to the scene");
        return false;
    }
    // Press before release, under the same pointer id, so that the two pair up as one click.
    es->SubmitPointerDown(p, pointerId);
    es->SubmitPointerUp(p, pointerId);
    return true;
}

bool UiTestInput::TapNamed(std::string_view nameOrPath, int pointerId) {
    GameObject* target = GameObject::Find(nameOrPath);
    if (!target) {
        Debug::LogError("UI tap: no active object named " + std::string(nameOrPath));
        return false;
    }
    return Tap(target, pointerId);
}

bool UiTestInput::EnterText(std::string_view nameOrPath, std::string_view text) {
    GameObject* target = GameObject::Find(nameOrPath);
    InputField* field = target ? target->GetComponent<InputField>() : nullptr;
    if (!field) {
        Debug::LogError("UI text: no active text field named " + std::string(nameOrPath));
        return false;
    }
    // Focusing doubles as the check that the field takes typing, so it comes before the text
    // change: a field that refuses keeps its old text.
    field->ActivateInputField();
    if (!field->isFocused()) {
        Debug::LogError("UI text: the text field " + std::string(nameOrPath) + " takes no typing");
        return false;
    }
    field->set_text(std::string(text));
    field->DeactivateInputField();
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
