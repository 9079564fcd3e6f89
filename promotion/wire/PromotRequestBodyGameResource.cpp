/*
 * Pairs one game id with its wanted resource kinds, held as texts, and writes both as JSON.
 */
#include "promotion/wire/PromotRequestBodyGameResource.h"

#include "promotion/wire/PromotRequestBodyResourceType.h"

namespace game::PromotSystem {

PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string id,
                                                             const std::vector<PromotResourceType>& types)
    : game_id(std::move(id)) {
    // Uses the same conversion as the resource type body, so ShortVideo becomes the text 4 in
    // both.
    PromotRequestBodyResourceType::SetResourceTypesJson(resource_type, types);
}

// Takes the texts as given, without checking that they are numbers of known kinds.
PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string id, std::vector<std::string> types)
    : game_id(std::move(id)), resource_type(std::move(types)) {}

void PromotRequestBodyGameResource::WriteJson(nlohmann::ordered_json& out) const {
    out["game_id"] = game_id;
    out["resource_type"] = resource_type;
}

}  // namespace game::PromotSystem
