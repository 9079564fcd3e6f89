/*
 * Turns records to and from JSON text, and converts loosely typed texts to values. Parse reads the
 * whole document first and then hands its root object to the caller's callback, so a syntax error
 * is found before any member is read. The text converters share one path: strip the quotes, trim,
 * parse, and on failure log a line and return a fixed fallback.
 */
#include "promotion/wire/JsonCustom.h"

#include <charconv>
#include <limits>

#include "platform/core/LogText.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {
namespace {

// Drops quotes at any position, not just an outer pair, so "12" in quotes and 1"2 both become 12.
std::string WithoutQuotes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

std::string_view Trimmed(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(space);
    // Blank text has to return here, since substr would throw when given npos as its start.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A whole number in int range, surrounded by optional white space, with an optional sign.
std::optional<int> ParseWhole(std::string_view text, std::string& error) {
    std::string_view s = Trimmed(text);
    // from_chars accepts a minus sign but not a plus, so one leading plus is removed first and +5
    // reads as 5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing characters: 12a stops at the a. Digits too many for long long
    // still move end past the last digit, so they get through here and receive the range message
    // below.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size()) {
        error = "not a whole number";
        return std::nullopt;
    }
    // Parsing into long long lets a value such as 3000000000 be read in full and then refused, so
    // the cast to int below cannot change it.
    if (ec == std::errc::result_out_of_range || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        error = "out of the range of a whole number";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> ParseNumber(std::string_view text, std::string& error) {
    std::string_view s = Trimmed(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Any error code counts here, so a number too large for double, such as 1e999, is also
    // reported as not a number.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        error = "not a number";
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool JsonCustom::needRegisterCustomImporter = true;

void JsonCustom::RegisterCustomImporter() {
    // The reader needs no converters of its own; the flag only records the first use.
    if (needRegisterCustomImporter) needRegisterCustomImporter = false;
}

std::string JsonCustom::Dump(const nlohmann::ordered_json& json) {
    // Malformed UTF-8 in a text becomes U+FFFD instead of failing the whole body.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Returns true only when the callback finished. If the callback throws midway, the record may be
// partly filled; ToObject drops it on false, so its callers get a complete read or null.
bool JsonCustom::Parse(std::string_view text, std::string_view typeName,
                       const std::function<void(const JsonRecordReader&)>& read) {
    std::string reason;
    try {
        // A reply nested past kMaxDepth is refused as it is read, before it takes memory.
        const auto json = nlohmann::json::parse(
            text, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
                // The root starts at depth 0, so containers at depths 0 to 63 pass and the 65th
                // nested level throws.
                if ((event == nlohmann::json::parse_event_t::object_start ||
                     event == nlohmann::json::parse_event_t::array_start) &&
                    depth >= kMaxDepth)
                    throw JsonRecordError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
                return true;
            });
        // A lookup in an array or a plain value finds no members, so without this check such a
        // reply would pass as a record with nothing set.
        if (!json.is_object()) {
            reason = "the text is not a JSON object";
        } else {
            read(JsonRecordReader(json));
            return true;
        }
    } catch (const std::exception& e) {
        // Syntax errors, the depth limit and mistyped members all arrive here as exceptions and
        // share the log line below.
        reason = e.what();
    }
    PromotDebug::LogError("JsonTo " + std::string(typeName) + " Error:" + engine::LogText::Outside(text) +
                          " -> Exception:" + reason);
    return false;
}

// Order and duplicates are kept: Icon then ShortVideo gives the texts 0 and 4.
std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> out;
    for (PromotResourceType t : types) out.push_back(std::to_string(static_cast<int>(t)));
    return out;
}

// Only the number 1 is true. Empty text and other whole numbers, such as 2, give false without a
// log line, while the word true is not a number and gives false with one.
bool JsonCustom::ImporterFunc_Bool(std::string_view text) {
    if (text.empty()) return false;
    std::string error;
    const std::string plain = WithoutQuotes(text);
    auto value = ParseWhole(plain, error);
    if (!value) {
        PromotDebug::LogError("String (" + std::string(text) + ") To Bool, Except:" + error);
        return false;
    }
    return *value == 1;
}

// Empty text gives 0 silently and unparsable text gives 0 with a log line, so the result alone
// does not tell either from a real 0.
double JsonCustom::ImporterFunc_Float(std::string_view text) {
    if (text.empty()) return 0.0;
    std::string error;
    auto value = ParseNumber(WithoutQuotes(text), error);
    if (!value) {
        PromotDebug::LogError("String (" + std::string(text) + ") To double, Except:" + error);
        return 0.0;
    }
    return *value;
}

// Empty or unparsable text falls back to Icon and leaves error untouched; only a number outside
// the enum gives nothing. So x becomes Icon with a log line, while 9 gives nullopt and fills
// error.
std::optional<PromotResourceType> JsonCustom::ImporterFunc_PromotResourceType(std::string_view text,
                                                                              std::string* error) {
    if (text.empty()) return PromotResourceType::Icon;
    std::string parseError;
    auto value = ParseWhole(WithoutQuotes(text), parseError);
    if (!value) {
        PromotDebug::LogError("String (" + std::string(text) + ") To PromotResourceType, Except:" + parseError);
        return PromotResourceType::Icon;
    }
    return ImporterFunc_PromotResourceType(*value, error);
}

std::optional<PromotResourceType> JsonCustom::ImporterFunc_PromotResourceType(int value, std::string* error) {
    if (IsPromotResourceType(value)) return static_cast<PromotResourceType>(value);
    if (error) *error = "Error value " + std::to_string(value) + " for PromotResourceType type";
    return std::nullopt;
}

}  // namespace game::PromotSystem
