#pragma once

#include <vector>

#include "promotion/wire/PromotResourceType.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

namespace game::PromotSystem {

// The games whose resources of one set of kinds (ascending) are all cached, for a view that
// asks for its own combination of kinds.
class PromotResourceReadyInfo {
public:
    std::vector<PromotResourceType> resourceTypes;
    PromotGameList resourceReadyGames;
};

}  // namespace game::PromotSystem
