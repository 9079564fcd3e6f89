#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::PromotSystem {

// One shown or clicked promotion: the game and the picture and video resources on view.
// It keeps its own copy of the ids, since the view refills its list for the next game
// before the batch holding this record is sent.
class PromotEventBodyPromotIDs {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotEventBodyPromotIDs";

    std::string game_id;
    std::vector<std::string> resource_ids;

    PromotEventBodyPromotIDs() = default;
    PromotEventBodyPromotIDs(std::string game_id, std::vector<std::string> resource_ids);

    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
