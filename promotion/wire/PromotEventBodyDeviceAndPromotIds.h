#pragma once

#include <string>
#include <vector>

#include "promotion/wire/PromotEventBodyPromotIDs.h"

namespace game::PromotSystem {

// The body of the click and show statistics: the device and the promotions it saw.
class PromotEventBodyDeviceAndPromotIds {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotEventBodyDeviceAndPromotIds";

    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;

    PromotEventBodyDeviceAndPromotIds() = default;
    PromotEventBodyDeviceAndPromotIds(std::string device_id, const std::vector<PromotEventBodyPromotIDs>& items);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
