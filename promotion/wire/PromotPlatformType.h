#pragma once

namespace game::PromotSystem {

// The store platform a request speaks for; it travels as the decimal text of its number.
enum class PromotPlatformType : int {
    Unknown = -1,
    Android = 0,
    IOS = 1,
    Android_TapTap = 2,
};

}  // namespace game::PromotSystem
