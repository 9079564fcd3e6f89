/*
 * Reads and writes the promotion switch and the two page links after the shared code and message;
 * the links go through the reader's Link call, the switch through its Bool call.
 */
#include "promotion/wire/PromotResponseBodyPromotFlag.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

void PromotResponseBodyPromotFlag::ReadJson(const JsonRecordReader& in) {
    PromotResponseBodyMessage::ReadJson(in);
    in.Bool("enable_promote_other", enable_promote_other);
    in.Link("account_url", account_url);
    in.Link("game_url", game_url);
}

void PromotResponseBodyPromotFlag::WriteJson(nlohmann::ordered_json& out) const {
    PromotResponseBodyMessage::WriteJson(out);
    out["enable_promote_other"] = enable_promote_other;
    out["account_url"] = account_url;
    out["game_url"] = game_url;
}

}  // namespace game::PromotSystem
