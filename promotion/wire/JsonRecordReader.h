#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// A member of a reply that does not have the declared JSON type. JsonCustom turns it into a
// failed parse; it never leaves the library.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the declared members of one reply object. Undeclared members are ignored; absent
// or null members leave the record's empty value; a member of another JSON type throws
// JsonRecordError (texts are strings, bools true/false, numbers numbers, lists arrays).
class JsonRecordReader {
public:
    explicit JsonRecordReader(const nlohmann::json& object) : object_(object) {}

    // Server texts that name or describe something (names, ids, prices, messages) are cut to
    // kMaxTextBytes, with a log line; links are read whole and refused where they are used
    // when too long.
    static constexpr size_t kMaxTextBytes = 256;
    void Text(std::string_view key, std::string& out) const;
    void Link(std::string_view key, std::string& out) const;
    void Bool(std::string_view key, bool& out) const;
    void Double(std::string_view key, double& out) const;
    // Any whole number that fits an int: values outside the enum are kept as they are.
    void ResourceType(std::string_view key, PromotResourceType& out) const;
    void TextList(std::string_view key, std::vector<std::string>& out) const;

    // A list of records; a null element stays null (the reply's repair step removes it).
    template <class T>
    void RecordList(std::string_view key, std::vector<std::shared_ptr<T>>& out) const {
        const nlohmann::json* list = Member(key);
        if (!list) return;
        if (!list->is_array()) Mistyped(key, "a list");
        out.clear();
        for (const auto& element : *list) {
            if (element.is_null()) {
                out.push_back(nullptr);
                continue;
            }
            if (!element.is_object()) Mistyped(key, "a list of objects");
            auto record = std::make_shared<T>();
            record->ReadJson(JsonRecordReader(element));
            out.push_back(std::move(record));
        }
    }

private:
    const nlohmann::json* Member(std::string_view key) const;
    [[noreturn]] static void Mistyped(std::string_view key, std::string_view expected);

    const nlohmann::json& object_;
};

}  // namespace game::PromotSystem
