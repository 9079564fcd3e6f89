/*
 * Lets a click through to onClick only after checking the pointer button, then the state at that
 * moment.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
