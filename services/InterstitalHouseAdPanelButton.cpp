/*
 * Turns a pointer release into a Show request built from the button's fields, with no callback for
 * closing.
 */
#include "services/InterstitalHouseAdPanelButton.h"

#include "services/InterstitalHouseAdPanel.h"

namespace game {

void InterstitalHouseAdPanelButton::OnPointerUp(engine::PointerEventData&) {
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

}  // namespace game
