/*
 * Reads, repairs and writes a reply that carries two separate lists of games. ReadJson takes the
 * shared code and message first and then both lists; CheckAndFixNullError afterwards drops null
 * games from each, and until then either list may hold them.
 */
#include "promotion/wire/PromotResponseBodyOnPromotGames.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    PromotResponseBodyGameInfoAndResource::CheckAndFixNullError(inner_games);
    PromotResponseBodyGameInfoAndResource::CheckAndFixNullError(ext_games);
}

void PromotResponseBodyOnPromotGames::ReadJson(const JsonRecordReader& in) {
    PromotResponseBodyMessage::ReadJson(in);
    in.RecordList("inner_games", inner_games);
    in.RecordList("ext_games", ext_games);
}

void PromotResponseBodyOnPromotGames::WriteJson(nlohmann::ordered_json& out) const {
    PromotResponseBodyMessage::WriteJson(out);
    out["inner_games"] = nlohmann::ordered_json::array();
    for (const auto& game : inner_games) {
        // The element starts as JSON null and becomes an object only for a real game, so an
        // unrepaired list keeps its length and order when written.
        nlohmann::ordered_json element = nullptr;
        if (game) {
            element = nlohmann::ordered_json::object();
            game->WriteJson(element);
        }
        out["inner_games"].push_back(std::move(element));
    }
    out["ext_games"] = nlohmann::ordered_json::array();
    for (const auto& game : ext_games) {
        nlohmann::ordered_json element = nullptr;
        if (game) {
            element = nlohmann::ordered_json::object();
            game->WriteJson(element);
        }
        out["ext_games"].push_back(std::move(element));
    }
}

}  // namespace game::PromotSystem
