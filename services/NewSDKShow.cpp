/*
 * Forwards two menu actions to the static calls of the more-games and rating buttons, with fixed
 * arguments.
 */
#include "services/NewSDKShow.h"

#include "services/MoreGameButton.h"
#include "services/RatemeButton.h"

namespace game {

void NewSDKShow::showMoreGame() { MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, ""); }

void NewSDKShow::showRateHandle() { RatemeButton::ShowGameRatePage(); }

}  // namespace game
