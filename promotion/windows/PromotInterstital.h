#pragma once

#include "promotion/windows/PromotItem.h"

namespace game::PromotSystem {

// The window of the house interstitial: a game's interstitial picture over the screen, closed by its button.
class PromotInterstital : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotInterstital";

    bool IsPromotInfoReady() override;
    GamePtr GetPromotInfo(const GamePtr& avoid) override;
};

}  // namespace game::PromotSystem
