#pragma once

#include "promotion/PromotBannerPosition.h"
#include "promotion/PromotBannerType.h"

namespace game::PromotSystem {

// Where and how large the house banner is shown. The ad hub rewrites the manager's stored
// options in place so the house banner follows the mediation banner's edge and size.
class PromotBannerShowOptions {
public:
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}

    friend bool operator==(const PromotBannerShowOptions&, const PromotBannerShowOptions&) = default;
};

}  // namespace game::PromotSystem
