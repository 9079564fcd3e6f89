#pragma once

#include <functional>

#include "app/GameHost.h"

namespace game {

// The game executables' main: parses the command line, starts the host (after `adjust` has
// added what this program brings to its options) and runs the frames asked for.
int GameMain(int argc, char** argv, const char* program, const std::function<void(GameHost::Options&)>& adjust);

}  // namespace game
