#pragma once

namespace game::PromotSystem {

// Size kind of a banner, shared by the house banner and the mediation banner's options.
enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

}  // namespace game::PromotSystem
