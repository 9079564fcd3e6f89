/*
 * Adds a page number, held as decimal text, to the resource type body; with each WriteJson calling
 * its base first, page follows bundle, platform and resource_type.
 */
#include "promotion/wire/PromotRequestBodyResourceTypeAndPage.h"

namespace game::PromotSystem {

PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(
    std::string bundle_, PromotPlatformType platform_, int page_, const std::vector<PromotResourceType>& types)
    : PromotRequestBodyResourceType(std::move(bundle_), platform_, types), page(std::to_string(page_)) {}

void PromotRequestBodyResourceTypeAndPage::WriteJson(nlohmann::ordered_json& out) const {
    PromotRequestBodyResourceType::WriteJson(out);
    out["page"] = page;
}

}  // namespace game::PromotSystem
