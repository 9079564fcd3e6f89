#pragma once

#include <string>
#include <vector>

#include "promotion/wire/PromotRequestBodyResourceType.h"

namespace game::PromotSystem {

// The body of one page of the unpromoted list; pages count from 1.
class PromotRequestBodyResourceTypeAndPage : public PromotRequestBodyResourceType {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyResourceTypeAndPage";

    std::string page;

    PromotRequestBodyResourceTypeAndPage() = default;
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         const std::vector<PromotResourceType>& types);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
