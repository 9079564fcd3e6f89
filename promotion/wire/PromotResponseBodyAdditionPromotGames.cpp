/*
 * Reads, repairs and writes a reply that carries a list of games on top of the base message.
 * Reading keeps null games in the list, so CheckAndFixNullError has to run before code that uses
 * entries without a null check.
 */
#include "promotion/wire/PromotResponseBodyAdditionPromotGames.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() {
    PromotResponseBodyGameInfoAndResource::CheckAndFixNullError(results);
}

void PromotResponseBodyAdditionPromotGames::ReadJson(const JsonRecordReader& in) {
    PromotResponseBodyMessage::ReadJson(in);
    in.RecordList("results", results);
}

void PromotResponseBodyAdditionPromotGames::WriteJson(nlohmann::ordered_json& out) const {
    PromotResponseBodyMessage::WriteJson(out);
    out["results"] = nlohmann::ordered_json::array();
    for (const auto& game : results) {
        // A null game is written as null, so the list keeps its length and order.
        nlohmann::ordered_json element = nullptr;
        if (game) {
            element = nlohmann::ordered_json::object();
            game->WriteJson(element);
        }
        out["results"].push_back(std::move(element));
    }
}

}  // namespace game::PromotSystem
