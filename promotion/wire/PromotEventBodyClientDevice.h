#pragma once

#include <string>

#include "promotion/wire/PromotRequestBodyGameKey.h"

namespace game::PromotSystem {

// The body of the start-up statistic: the game key, then the device.
class PromotEventBodyClientDevice : public PromotRequestBodyGameKey {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotEventBodyClientDevice";

    std::string device_id;

    PromotEventBodyClientDevice() = default;
    PromotEventBodyClientDevice(std::string device_id, std::string bundle, PromotPlatformType platform);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
