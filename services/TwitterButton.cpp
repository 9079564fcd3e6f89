/*
 * Asks SDKManager to open the Twitter page on pointer release; without a hub, nothing happens.
 */
#include "services/TwitterButton.h"

#include "services/SDKManager.h"

namespace game {

void TwitterButton::OpenTwitter() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenTwitter();
}

void TwitterButton::OnPointerUp(engine::PointerEventData&) { OpenTwitter(); }

}  // namespace game
