#pragma once

#include <string>

namespace game::PromotSystem {

// The kinds of promotion resources; they travel as their numbers.
enum class PromotResourceType : int {
    Icon = 0,
    InterstitialHouseAd = 1,
    RectangleHouseAd = 2,
    FullScreenHouseAd = 3,
    ShortVideo = 4,
};

inline bool IsPromotResourceType(int value) { return value >= 0 && value <= 4; }

// The member's name; a value outside the enum (a server may send one) prints as its number.
inline std::string PromotResourceTypeName(PromotResourceType type) {
    switch (type) {
        case PromotResourceType::Icon: return "Icon";
        case PromotResourceType::InterstitialHouseAd: return "InterstitialHouseAd";
        case PromotResourceType::RectangleHouseAd: return "RectangleHouseAd";
        case PromotResourceType::FullScreenHouseAd: return "FullScreenHouseAd";
        case PromotResourceType::ShortVideo: return "ShortVideo";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace game::PromotSystem
