/*
 * Copies typed members of one JSON object into a record's fields. The readers look members up
 * through Member, which turns both absent and null into a null pointer, and the field then keeps
 * the value it had. A wrong JSON type goes to Mistyped, whose exception ends the read with earlier
 * fields already set. The reader holds a reference to the object, so the parsed document must
 * outlive it.
 */
#include "promotion/wire/JsonRecordReader.h"

#include <limits>

#include "promotion/PromotDebug.h"

namespace game::PromotSystem {

const nlohmann::json* JsonRecordReader::Member(std::string_view key) const {
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

void JsonRecordReader::Mistyped(std::string_view key, std::string_view expected) {
    throw JsonRecordError("member \"" + std::string(key) + "\" is not " + std::string(expected));
}

void JsonRecordReader::Text(std::string_view key, std::string& out) const {
    Link(key, out);
    if (out.size() <= kMaxTextBytes) return;
    const size_t whole = out.size();
    // out[cut] is the first byte to drop. If bytes 255 and 256 form one character, byte 256 is a
    // continuation byte, so cut steps back to 255 and the character is dropped whole.
    size_t cut = kMaxTextBytes;
    // Back to the start of a character, so the kept part stays valid where the whole was.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    PromotDebug::PrintMessage("Server text \"" + std::string(key) + "\" cut to " + std::to_string(cut) + " of " +
                              std::to_string(whole) + " bytes");
}

void JsonRecordReader::Link(std::string_view key, std::string& out) const {
    if (const auto* v = Member(key)) {
        if (!v->is_string()) Mistyped(key, "a string");
        out = v->get<std::string>();
    }
}

void JsonRecordReader::Bool(std::string_view key, bool& out) const {
    if (const auto* v = Member(key)) {
        if (!v->is_boolean()) Mistyped(key, "true or false");
        out = v->get<bool>();
    }
}

void JsonRecordReader::Double(std::string_view key, double& out) const {
    if (const auto* v = Member(key)) {
        if (!v->is_number()) Mistyped(key, "a number");
        out = v->get<double>();
    }
}

void JsonRecordReader::ResourceType(std::string_view key, PromotResourceType& out) const {
    if (const auto* v = Member(key)) {
        bool fits = false;
        int value = 0;
        // The unsigned case must come first, because is_number_integer is true for unsigned values
        // too, and a huge one read as int64_t could wrap to a small negative that fits.
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            fits = u <= static_cast<uint64_t>(std::numeric_limits<int>::max());
            value = static_cast<int>(u);
        } else if (v->is_number_integer()) {
            auto i = v->get<int64_t>();
            fits = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
            value = static_cast<int>(i);
        }
        // Texts, and numbers with a fraction or exponent such as 1.0, enter neither branch, so
        // fits is still false and they are refused.
        if (!fits) Mistyped(key, "a whole number");
        out = static_cast<PromotResourceType>(value);
    }
}

void JsonRecordReader::TextList(std::string_view key, std::vector<std::string>& out) const {
    const auto* v = Member(key);
    if (!v) return;
    if (!v->is_array()) Mistyped(key, "a list");
    // Clearing waits until a list is known to be present, so an absent member leaves the earlier
    // entries in place.
    out.clear();
    for (const auto& e : *v) {
        // A null element becomes an empty text instead of being skipped, which keeps later entries
        // at their positions.
        if (e.is_null()) {
            out.emplace_back();
            continue;
        }
        if (!e.is_string()) Mistyped(key, "a list of strings");
        out.push_back(e.get<std::string>());
    }
}

}  // namespace game::PromotSystem
