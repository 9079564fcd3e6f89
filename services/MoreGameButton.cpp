/*
 * Sends clicks and static requests for more games to the SDK hub, and keeps two state objects in
 * step with the promotion. FreshPromotState asks for the promotion state at Start and on each
 * Update, then SetStateObject gives the two objects opposite flags.
 */
#include "services/MoreGameButton.h"

#include "platform/core/Debug.h"
#include "services/SDKManager.h"
#include "services/WatchAdButtonWithTwoStates.h"

namespace game {

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWord) {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) {
        engine::Debug::LogError("MoreGameButton: no SDKManager to open the more-games page");
        return;
    }
    hub->OpenMoreGames(publisherPageFlag, dialogType, keyWord);
}

void MoreGameButton::FreshPromotState() {
    // The question is asked for this button's dialogType, so buttons of different types can show
    // different looks at the same time.
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    WatchAdButtonWithTwoStates::ToggleActive(promotStateObject.get(), currentPromotFlag);
    WatchAdButtonWithTwoStates::ToggleActive(unPromotStateObject.get(), !currentPromotFlag);
}

void MoreGameButton::OnPointerUp(engine::PointerEventData&) { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

}  // namespace game
