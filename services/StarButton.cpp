/*
 * Forwards clicks and hovers to the StarHandler; hovers carry this star's ID, a click does not,
 * and without a Handler nothing happens.
 */
#include "services/StarButton.h"

#include "services/StarHandler.h"

namespace game {

void StarButton::OnPointerClick(engine::PointerEventData&) {
    if (Handler) Handler->StarClicked();
}

void StarButton::OnPointerEnter(engine::PointerEventData&) {
    if (Handler) Handler->HoverStar(ID);
}

void StarButton::OnPointerExit(engine::PointerEventData&) {
    if (Handler) Handler->HoverExitStar(ID);
}

}  // namespace game
