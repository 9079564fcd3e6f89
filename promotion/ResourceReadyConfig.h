#pragma once

#include <vector>

#include "promotion/wire/PromotResourceType.h"

namespace game {

// What the list dialog needs downloaded before it may show: these resource kinds of the first
// gameCount promoted games.
struct ResourceReadyConfig {
    int gameCount = 0;
    std::vector<PromotSystem::PromotResourceType> resourceTypes;
};

}  // namespace game
