#pragma once

#include <vector>

#include "promotion/wire/PromotRequestBodyGameResource.h"

namespace game::PromotSystem {

// The body of the resource-list request: the games whose resources are wanted.
class PromotRequestBodyGameResourceList {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotRequestBodyGameResourceList";

    std::vector<PromotRequestBodyGameResource> game_ids;

    PromotRequestBodyGameResourceList() = default;
    explicit PromotRequestBodyGameResourceList(const std::vector<PromotRequestBodyGameResource>& items);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
