/*
 * Holds copies of the game records and writes them, in order, as the single array of the request
 * body.
 */
#include "promotion/wire/PromotRequestBodyGameResourceList.h"

namespace game::PromotSystem {

PromotRequestBodyGameResourceList::PromotRequestBodyGameResourceList(
    const std::vector<PromotRequestBodyGameResource>& items) {
    game_ids.clear();
    game_ids.insert(game_ids.end(), items.begin(), items.end());
}

void PromotRequestBodyGameResourceList::WriteJson(nlohmann::ordered_json& out) const {
    // A default JSON value would be null, so the explicit array keeps game_ids a list even with no
    // games.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : game_ids) {
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        item.WriteJson(element);
        list.push_back(std::move(element));
    }
    out["game_ids"] = std::move(list);
}

}  // namespace game::PromotSystem
