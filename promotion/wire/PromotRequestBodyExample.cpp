/*
 * Writes two text members built from a bundle and a platform number, so IOS puts the text 1 in
 * id2.
 */
#include "promotion/wire/PromotRequestBodyExample.h"

namespace game::PromotSystem {

PromotRequestBodyExample::PromotRequestBodyExample(std::string bundle, PromotPlatformType platform)
    : id1(std::move(bundle)), id2(std::to_string(static_cast<int>(platform))) {}

void PromotRequestBodyExample::WriteJson(nlohmann::ordered_json& out) const {
    out["id1"] = id1;
    out["id2"] = id2;
}

}  // namespace game::PromotSystem
