#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "promotion/wire/PromotPlatformType.h"

namespace game::PromotSystem {

// The body of the promotion-flag request: which app asks, on which store platform.
class PromotRequestBodyGameKey {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyGameKey";

    std::string bundle;
    std::string platform;  // the decimal text of the PromotPlatformType number

    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
