#pragma once

#include "app/GameHost.h"

namespace game {

// What the development host adds to the game's: the development libraries' types, the
// scenes and resources of content/dev/, and a data folder of its own, so that trying a
// development scene never touches the player's saved progress.
void AddDevelopmentContent(GameHost::Options& options);

}  // namespace game
