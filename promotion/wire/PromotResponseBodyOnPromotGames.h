#pragma once

#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"
#include "promotion/wire/PromotResponseBodyMessage.h"

namespace game::PromotSystem {

// The promoted list: the maker's own games, then external ones, in the server's order.
class PromotResponseBodyOnPromotGames : public PromotResponseBodyMessage {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyOnPromotGames";

    PromotGameList inner_games;
    PromotGameList ext_games;

    void CheckAndFixNullError() override;

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
