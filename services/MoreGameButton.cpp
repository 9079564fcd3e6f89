#include "services/MoreGameButton.h"

#include "platform/core/Debug.h"
#include "services/SDKManager.h"

namespace game {

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWord) {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) {
        engine::Debug::LogError("MoreGameButton: no SDKManager to open the more-games page");
        return;
    }
    hub->OpenMoreGames(publisherPageFlag, dialogType, keyWord);
}

}  // namespace game
