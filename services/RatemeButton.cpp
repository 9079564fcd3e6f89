/*
 * Asks the SDK hub for the rating page; without a hub nothing happens.
 */
#include "services/RatemeButton.h"

#include "services/SDKManager.h"

namespace game {

void RatemeButton::ShowGameRatePage() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
}

void RatemeButton::OnPointerUp(engine::PointerEventData&) { ShowGameRatePage(); }

}  // namespace game
