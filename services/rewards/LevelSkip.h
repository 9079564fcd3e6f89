#pragma once

#include <memory>

#include "shell/data/VexLevelDataData.h"

namespace game {

// The level after the current one, or null when the data table holds none.
std::shared_ptr<VexLevelDataData> NextLevelOrNull();

// Reloads the scene that is loaded now, through the loading scene, with time running.
void ReloadPlayScene();

}  // namespace game
