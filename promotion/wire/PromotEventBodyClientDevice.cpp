/*
 * Adds a device id to the game key body. The base writes first, and ordered_json keeps insertion
 * order, so the text holds bundle, platform, then device_id.
 */
#include "promotion/wire/PromotEventBodyClientDevice.h"

namespace game::PromotSystem {

PromotEventBodyClientDevice::PromotEventBodyClientDevice(std::string device, std::string bundle_,
                                                         PromotPlatformType platform_)
    : PromotRequestBodyGameKey(std::move(bundle_), platform_), device_id(std::move(device)) {}

void PromotEventBodyClientDevice::WriteJson(nlohmann::ordered_json& out) const {
    PromotRequestBodyGameKey::WriteJson(out);
    out["device_id"] = device_id;
}

}  // namespace game::PromotSystem
