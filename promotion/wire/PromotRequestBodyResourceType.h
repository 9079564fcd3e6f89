#pragma once

#include <string>
#include <vector>

#include "promotion/wire/PromotRequestBodyGameKey.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// The body of the promoted-list request: the game key and the resource kinds wanted.
class PromotRequestBodyResourceType : public PromotRequestBodyGameKey {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyResourceType";

    std::vector<std::string> resource_type;  // decimal texts, in the order asked

    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                  const std::vector<PromotResourceType>& types);

    // Empties `list`, then appends the decimal text of each type in order.
    static void SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& types);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
