#pragma once

#include "promotion/lists/PromotScrollList.h"

namespace game::PromotSystem {

// The promoted games, delivered once as a whole.
class PromotScrollList_PromotGames : public PromotScrollList {
public:
    void Init() override;
};

}  // namespace game::PromotSystem
