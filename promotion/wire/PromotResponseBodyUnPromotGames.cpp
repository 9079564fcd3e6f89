/*
 * Reads, repairs and writes a reply with a single list of games, placed after the shared code and
 * message; null games may be present until CheckAndFixNullError has run.
 */
#include "promotion/wire/PromotResponseBodyUnPromotGames.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    PromotResponseBodyGameInfoAndResource::CheckAndFixNullError(games);
}

void PromotResponseBodyUnPromotGames::ReadJson(const JsonRecordReader& in) {
    PromotResponseBodyMessage::ReadJson(in);
    in.RecordList("games", games);
}

void PromotResponseBodyUnPromotGames::WriteJson(nlohmann::ordered_json& out) const {
    PromotResponseBodyMessage::WriteJson(out);
    out["games"] = nlohmann::ordered_json::array();
    for (const auto& game : games) {
        // A null game stays JSON null in the output, so positions in the list are kept.
        nlohmann::ordered_json element = nullptr;
        if (game) {
            element = nlohmann::ordered_json::object();
            game->WriteJson(element);
        }
        out["games"].push_back(std::move(element));
    }
}

}  // namespace game::PromotSystem
