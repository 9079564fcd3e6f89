#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game::PromotSystem {

class JsonRecordReader;

// The part every reply shares: the result code ("0000" is success) and a message. The
// statistics endpoints answer with nothing more.
class PromotResponseBodyMessage {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyMessage";

    std::string code;
    std::string msg;

    virtual ~PromotResponseBodyMessage() = default;

    // "{code,msg}".
    virtual std::string ToString() const;
    std::string ResponeState() const;
    // The repair every parsed reply goes through before it is handed on; nothing here.
    virtual void CheckAndFixNullError() {}

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
