#pragma once

#include "promotion/windows/PromotItem.h"

namespace game::PromotSystem {

// The window of the short-video window: a game's cached clip with its title and download button.
class PromotVideo : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotVideo";

    bool IsPromotInfoReady() override;
    GamePtr GetPromotInfo(const GamePtr& avoid) override;
};

}  // namespace game::PromotSystem
