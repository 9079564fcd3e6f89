#include "shell/data/VexDataDictionary.h"

#include <utility>

#include "platform/core/Debug.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSchemaPrefix = "_vexSchema_";
constexpr const char* kSchemaMember = "_vexSchema";

// Builds the top-level members as separate values, in order. Parsing the whole text into one
// ordered object would search all earlier members on every insertion, which for a table of
// a few hundred items costs more than the parse itself.
class TableReader final : public nlohmann::json_sax<Json> {
public:
    std::vector<std::pair<std::string, Json>> members;
    std::string error;

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not supported"); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) {  // the table itself
            ++depth_;
            return true;
        }
        return Open(Json::object());
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return depth_ == 0 ? Fail("the text is not a JSON object") : Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (depth_ == 1) members.emplace_back(std::move(name), Json());
        else pendingKey_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return Fail(e.what());
    }

private:
    // Where the next value goes: the current member of the table, or inside the innermost
    // open object or array. Pointers to open containers stay valid because only the innermost
    // one grows, and members are added only when nothing is open.
    Json* Slot() {
        if (open_.empty()) {
            if (depth_ == 0 || members.empty()) {
                Fail("the text is not a JSON object");
                return nullptr;
            }
            return &members.back().second;
        }
        Json* container = open_.back();
        if (container->is_array()) {
            container->push_back(Json());
            return &container->back();
        }
        // Appended without the duplicate search of operator[]: a repeated field name is kept
        // twice and lookups find the first, as they do for repeated items.
        auto& object = container->get_ref<Json::object_t&>();
        object.Container::emplace_back(std::move(pendingKey_), Json());
        return &object.back().second;
    }
    bool Put(Json value) {
        Json* slot = Slot();
        if (!slot) return false;
        *slot = std::move(value);
        return true;
    }
    bool Open(Json container) {
        Json* slot = Slot();
        if (!slot) return false;
        *slot = std::move(container);
        open_.push_back(slot);
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        if (!open_.empty()) open_.pop_back();
        return true;
    }
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    int depth_ = 0;
    std::vector<Json*> open_;
    std::string pendingKey_;
};

}  // namespace

std::unique_ptr<VexDataDictionary> VexDataDictionary::Parse(std::string_view text, std::string& error) {
    TableReader reader;
    if (!Json::sax_parse(text, &reader)) {
        error = reader.error.empty() ? "the text is not valid JSON" : reader.error;
        return nullptr;
    }
    std::unique_ptr<VexDataDictionary> tables(new VexDataDictionary());
    tables->members_ = std::move(reader.members);
    tables->items_.reserve(tables->members_.size());
    for (const auto& [key, item] : tables->members_) {
        if (std::string_view(key).starts_with(kSchemaPrefix)) continue;
        if (!item.is_object()) {
            engine::Debug::LogWarning("Data item " + key + " is not an object; it is left out");
            continue;
        }
        if (!tables->items_.emplace(std::string_view(key), &item).second) {
            engine::Debug::LogWarning("Data item " + key + " appears twice; the first one is used");
            continue;
        }
        auto schema = item.find(kSchemaMember);
        if (schema != item.end() && schema->is_string())
            tables->keysBySchema_[schema->get<std::string>()].push_back(key);
        else
            engine::Debug::LogWarning("Data item " + key + " names no schema; it belongs to no key list");
    }
    return tables;
}

const VexFieldMap* VexDataDictionary::Find(std::string_view key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second;
}

const std::vector<std::string>* VexDataDictionary::KeysOf(std::string_view schema) const {
    auto it = keysBySchema_.find(schema);
    return it == keysBySchema_.end() ? nullptr : &it->second;
}

}  // namespace game
