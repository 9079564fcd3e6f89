/*
 * Reads and writes the code and message of a reply; derived replies call these methods first, so
 * in the ordered output both members stand ahead of their own.
 */
#include "promotion/wire/PromotResponseBodyMessage.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

std::string PromotResponseBodyMessage::ToString() const { return "{" + code + "," + msg + "}"; }

std::string PromotResponseBodyMessage::ResponeState() const { return "{" + code + "," + msg + "}"; }

void PromotResponseBodyMessage::ReadJson(const JsonRecordReader& in) {
    in.Text("code", code);
    in.Text("msg", msg);
}

void PromotResponseBodyMessage::WriteJson(nlohmann::ordered_json& out) const {
    out["code"] = code;
    out["msg"] = msg;
}

}  // namespace game::PromotSystem
