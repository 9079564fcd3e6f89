#pragma once

namespace game {

// The player turned the game's sound all the way down (a stored mixer volume of 0).
bool GameMuted();

}  // namespace game
