#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "promotion/wire/PromotPlatformType.h"

namespace game::PromotSystem {

// A sample body kept with the records; no request sends it.
class PromotRequestBodyExample {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyExample";

    std::string id1;
    std::string id2;

    PromotRequestBodyExample() = default;
    PromotRequestBodyExample(std::string bundle, PromotPlatformType platform);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
