#pragma once

#include "promotion/windows/PromotItem.h"

namespace game::PromotSystem {

// The window of the full-screen house interstitial, with its picture and its clip.
class PromotFullScreenInterstital : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotFullScreenInterstital";

    bool IsPromotInfoReady() override;
    GamePtr GetPromotInfo(const GamePtr& avoid) override;
};

}  // namespace game::PromotSystem
