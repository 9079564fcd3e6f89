#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "promotion/MoreGameDialogType.h"

namespace game {

// A more-games button; every click goes through the ad hub, which picks the page to open, so
// the button sits beside the hub rather than with the promotion classes below it.
class MoreGameButton : public engine::Behaviour {
public:
    // Also called by the exit dialog and the ad placements.
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWord);
};

}  // namespace game
