/*
 * Hands the garage's cars to the unlock-all offer, and refreshes the garage page only after the
 * base success has set the flags.
 */
#include "vehicles/unlock/UnlockAllItems_Cars.h"

namespace game {

void UnlockAllItems_Cars::SetGarage(ICarGarage* garage) {
    targetGarage = garage;
    SetDatas(garage ? garage->GarageCars() : std::vector<std::shared_ptr<VexCarData>>{});
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    UnlockAllItems_LimitGood<VexCarData>::UnlockAllSuccess();
    if (targetGarage) targetGarage->FreashPage();
}

}  // namespace game
