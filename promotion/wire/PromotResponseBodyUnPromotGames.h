#pragma once

#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"
#include "promotion/wire/PromotResponseBodyMessage.h"

namespace game::PromotSystem {

// One page of the games that are not promoted.
class PromotResponseBodyUnPromotGames : public PromotResponseBodyMessage {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyUnPromotGames";

    PromotGameList games;

    void CheckAndFixNullError() override;

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
