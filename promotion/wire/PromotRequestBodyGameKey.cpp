/*
 * Holds the bundle and platform texts that the derived bodies write ahead of their own members;
 * Unknown becomes the text -1.
 */
#include "promotion/wire/PromotRequestBodyGameKey.h"

namespace game::PromotSystem {

PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string bundle_, PromotPlatformType platform_)
    : bundle(std::move(bundle_)), platform(std::to_string(static_cast<int>(platform_))) {}

void PromotRequestBodyGameKey::WriteJson(nlohmann::ordered_json& out) const {
    out["bundle"] = bundle;
    out["platform"] = platform;
}

}  // namespace game::PromotSystem
