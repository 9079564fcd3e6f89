/*
 * Passes a pointer release, or a direct call, to the SDK hub; without a hub nothing happens.
 */
#include "services/FaceBookButton.h"

#include "services/SDKManager.h"

namespace game {

void FaceBookButton::OpenFacebook() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenFacebook();
}

void FaceBookButton::OnPointerUp(engine::PointerEventData&) { OpenFacebook(); }

}  // namespace game
