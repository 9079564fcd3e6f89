/*
 * Writes a device id and a list of promotion records as one JSON body, with the records copied
 * from the caller's list in order.
 */
#include "promotion/wire/PromotEventBodyDeviceAndPromotIds.h"

namespace game::PromotSystem {

PromotEventBodyDeviceAndPromotIds::PromotEventBodyDeviceAndPromotIds(
    std::string device, const std::vector<PromotEventBodyPromotIDs>& items)
    : device_id(std::move(device)), info(items) {}

void PromotEventBodyDeviceAndPromotIds::WriteJson(nlohmann::ordered_json& out) const {
    out["device_id"] = device_id;
    // Starting from an explicit array makes an empty info go out as an empty list, not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : info) {
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        item.WriteJson(element);
        list.push_back(std::move(element));
    }
    out["info"] = std::move(list);
}

}  // namespace game::PromotSystem
