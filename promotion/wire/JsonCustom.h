#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "promotion/wire/JsonRecordReader.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// Records to compact JSON and back. ToJson writes members in their declared order, base
// record first; the text it returns is the exact body that is signed and sent. ToObject
// reads a reply strictly by the declared member types and logs why a text did not parse.
class JsonCustom {
public:
    static bool needRegisterCustomImporter;
    // Replies nest a few levels; a deeper one is refused before it takes memory.
    static constexpr int kMaxDepth = 64;

    template <class T>
    static std::string ToJson(const T& record) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        record.WriteJson(out);
        return Dump(out);
    }

    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view text) {
        bool success = false;
        return ToObject<T>(text, success);
    }

    // The parsed record, or null (success false) with the error line
    // "JsonTo <full type name> Error:<text> -> Exception:<reason>".
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view text, bool& success) {
        success = true;
        RegisterCustomImporter();
        auto record = std::make_shared<T>();
        if (Parse(text, T::kTypeName, [&](const JsonRecordReader& in) { record->ReadJson(in); })) return record;
        success = false;
        return nullptr;
    }

    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);

    // Lenient converters for a reader that accepts numbers and flags written as text. The
    // reader of ToObject does not use them.
    static bool ImporterFunc_Bool(std::string_view text);
    static bool ImporterFunc_Bool(int value) { return value == 1; }
    static double ImporterFunc_Float(std::string_view text);
    // Nothing for a number outside the enum; `error` then holds
    // "Error value N for PromotResourceType type", for the reader to fail the parse with.
    static std::optional<PromotResourceType> ImporterFunc_PromotResourceType(std::string_view text,
                                                                             std::string* error = nullptr);
    static std::optional<PromotResourceType> ImporterFunc_PromotResourceType(int value, std::string* error = nullptr);

private:
    static void RegisterCustomImporter();
    static std::string Dump(const nlohmann::ordered_json& json);
    static bool Parse(std::string_view text, std::string_view typeName,
                      const std::function<void(const JsonRecordReader&)>& read);
};

}  // namespace game::PromotSystem
