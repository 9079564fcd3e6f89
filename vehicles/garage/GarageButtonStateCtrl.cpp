/*
 * Swaps a tab button's background sprite and does nothing without an assigned image.
 */
#include "vehicles/garage/GarageButtonStateCtrl.h"

#include "platform/ui/Image.h"

namespace game {

void GarageButtonStateCtrl::SetActive() {
    if (bg) bg->sprite = activeBg;
}

void GarageButtonStateCtrl::SetNoActive() {
    if (bg) bg->sprite = noActiveBg;
}

}  // namespace game
