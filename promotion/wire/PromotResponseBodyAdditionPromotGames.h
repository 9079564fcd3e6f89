#pragma once

#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"
#include "promotion/wire/PromotResponseBodyMessage.h"

namespace game::PromotSystem {

// Games with the resources asked for by id (replacements for installed games).
class PromotResponseBodyAdditionPromotGames : public PromotResponseBodyMessage {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyAdditionPromotGames";

    PromotGameList results;

    void CheckAndFixNullError() override;

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
