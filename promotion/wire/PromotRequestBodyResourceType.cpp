/*
 * Extends the game key body with resource kinds held as number texts. The static converter also
 * serves the body for a single game, so a change to the text form reaches both.
 */
#include "promotion/wire/PromotRequestBodyResourceType.h"

namespace game::PromotSystem {

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string bundle_, PromotPlatformType platform_,
                                                             const std::vector<PromotResourceType>& types)
    : PromotRequestBodyGameKey(std::move(bundle_), platform_) {
    SetResourceTypesJson(resource_type, types);
}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list,
                                                         const std::vector<PromotResourceType>& types) {
    list.clear();
    // Duplicates are kept and values are not checked against the enum.
    for (PromotResourceType t : types) list.push_back(std::to_string(static_cast<int>(t)));
}

void PromotRequestBodyResourceType::WriteJson(nlohmann::ordered_json& out) const {
    // The base call comes first because insertion order decides the member order of the text.
    PromotRequestBodyGameKey::WriteJson(out);
    out["resource_type"] = resource_type;
}

}  // namespace game::PromotSystem
