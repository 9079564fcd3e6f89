/*
 * Shows a tab as on or off through its image's sprite and its label's colour, skipping whichever
 * is not set.
 */
#include "promotion/moregames/PromotMoregameTapButton.h"

namespace game::PromotSystem {

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage) stateImage->sprite = flag ? onStateSprite : offStateSprite;
    if (stateLable) stateLable->color = flag ? onStateLableColor : offStateLableColor;
}

}  // namespace game::PromotSystem
