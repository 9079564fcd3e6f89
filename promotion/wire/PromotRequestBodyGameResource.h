#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// One game of the resource-list request and the resource kinds wanted of it.
class PromotRequestBodyGameResource {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyGameResource";

    std::string game_id;
    std::vector<std::string> resource_type;

    PromotRequestBodyGameResource() = default;
    PromotRequestBodyGameResource(std::string game_id, const std::vector<PromotResourceType>& types);
    PromotRequestBodyGameResource(std::string game_id, std::vector<std::string> types);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
