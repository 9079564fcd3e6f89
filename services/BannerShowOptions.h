#pragma once

#include "platform/sdk/BannerLayout.h"
#include "promotion/PromotBannerType.h"

namespace game {

// Edge and size of the mediation banner. `Position` holds the ad SDK's own value: 1 top, 2 bottom.
class BannerShowOptions {
public:
    static constexpr int kTop = static_cast<int>(engine::BannerPosition::Top);
    static constexpr int kBottom = static_cast<int>(engine::BannerPosition::Bottom);

    int Position = kTop;
    PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(int targetPosition, PromotSystem::PromotBannerType targetSize) : Position(targetPosition), Size(targetSize) {}

    engine::BannerSize GetBannerSize() const {
        return Size == PromotSystem::PromotBannerType::SmartBanner ? engine::BannerSize::Smart : engine::BannerSize::Standard;
    }
    // Any value other than the SDK's top counts as the bottom edge.
    engine::BannerPosition GetBannerPosition() const {
        return Position == kTop ? engine::BannerPosition::Top : engine::BannerPosition::Bottom;
    }

    friend bool operator==(const BannerShowOptions&, const BannerShowOptions&) = default;
};

}  // namespace game
