#include "shell/data/VexDataDictionary.h"

#include <string>
#include <utility>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/reader.h>

#include "platform/core/Debug.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSchemaPrefix = "_vexSchema_";
constexpr const char* kSchemaMember = "_vexSchema";

// Builds the top-level members as separate values, in order, from the parser's events.
// Parsing the whole text into one ordered object would search all earlier members on every
// insertion, which for a table of a few hundred items costs more than the parse itself.
class TableReader {
public:
    std::vector<std::pair<std::string, Json>> members;
    std::string error;

    bool Null() { return Put(Json(nullptr)); }
    bool Bool(bool value) { return Put(Json(value)); }
    // Whole numbers keep the kinds the tables were written with: non-negative ones unsigned.
    bool Int(int value) { return value < 0 ? Put(Json(static_cast<int64_t>(value))) : Put(Json(static_cast<uint64_t>(value))); }
    bool Uint(unsigned value) { return Put(Json(static_cast<uint64_t>(value))); }
    bool Int64(int64_t value) { return value < 0 ? Put(Json(value)) : Put(Json(static_cast<uint64_t>(value))); }
    bool Uint64(uint64_t value) { return Put(Json(value)); }
    bool Double(double value) { return Put(Json(value)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return Fail("unexpected raw number"); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return Put(Json(std::string(text, length))); }

    bool StartObject() {
        if (depth_ == 0) {  // the table itself
            ++depth_;
            return true;
        }
        return Open(Json::object());
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return depth_ == 0 ? Fail("the text is not a JSON object") : Open(Json::array()); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (depth_ == 1) members.emplace_back(std::string(text, length), Json());
        else pendingKey_.assign(text, length);
        return true;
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
        if (depth_ >= kMaxDepth) return Fail("the tables nest deeper than " + std::to_string(kMaxDepth) + " levels");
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

    // Records are flat; this only bounds what a damaged or hostile file can cost.
    static constexpr int kMaxDepth = 64;
    int depth_ = 0;
    std::vector<Json*> open_;
    std::string pendingKey_;
};

}  // namespace

std::unique_ptr<VexDataDictionary> VexDataDictionary::Parse(std::string_view text, std::string& error) {
    TableReader reader;
    rapidjson::Reader parser;
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    const rapidjson::ParseResult result =
        parser.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                     rapidjson::kParseFullPrecisionFlag>(in, reader);
    if (result.IsError()) {
        error = !reader.error.empty() ? reader.error
                                      : std::string(rapidjson::GetParseError_En(result.Code())) + " at byte " +
                                            std::to_string(result.Offset());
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
