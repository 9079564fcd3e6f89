/*
 * Holds one game id with its resource ids and writes both as JSON; having no ids gives an empty
 * list.
 */
#include "promotion/wire/PromotEventBodyPromotIDs.h"

namespace game::PromotSystem {

PromotEventBodyPromotIDs::PromotEventBodyPromotIDs(std::string game, std::vector<std::string> ids)
    : game_id(std::move(game)), resource_ids(std::move(ids)) {}

void PromotEventBodyPromotIDs::WriteJson(nlohmann::ordered_json& out) const {
    out["game_id"] = game_id;
    out["resource_ids"] = resource_ids;
}

}  // namespace game::PromotSystem
