#pragma once

namespace game::PromotSystem {

// The edge the house banner sits on; the member names are the library's own spelling.
enum class PromotBannerPosition { Top = 0, Botton = 1 };

}  // namespace game::PromotSystem
