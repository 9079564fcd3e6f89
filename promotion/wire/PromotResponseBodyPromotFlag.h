#pragma once

#include <string>

#include "promotion/wire/PromotResponseBodyMessage.h"

namespace game::PromotSystem {

// Whether this app may promote other games, and the two store pages the hub links to.
class PromotResponseBodyPromotFlag : public PromotResponseBodyMessage {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyPromotFlag";

    bool enable_promote_other = false;
    std::string account_url;  // the publisher's store page
    std::string game_url;     // this app's store page

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
