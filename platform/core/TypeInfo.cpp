/*
 * Converts fields of live objects to and from text, and searches type descriptions by name.
 * SetFromText and GetText get the field's location from its address function and then switch on
 * its kind; numbers pass through ParseNumber and ShortFloat, enums through EnumInfo. The TypeInfo
 * lookups climb the base pointers. The field and method pointers they return aim into vectors, so
 * they last only until another entry is added to the same type.
 */
#include "platform/core/TypeInfo.h"

#include <charconv>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace engine {
namespace {

// Folds ASCII letters only, whatever the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Takes the whole trimmed text or nothing: for an int, "2.5" stops at the dot and fails, and
// "3000000000" fails as out of range.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;  // only a whole, valid number replaces the field
    return true;
}

// Writes the shortest digits that read back to the same value. With `single` the value is narrowed
// first, so 0.1f gives "0.1" and not the longer digits of its double.
std::string ShortFloat(double v, bool single) {
    char buf[64];
    auto res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                      : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    for (const auto& [n, v] : values)
        if (n == text) return v;
    return std::nullopt;
}

// When several names share a value, the first in the list wins.
std::string EnumInfo::NameOf(int64_t value) const {
    for (const auto& [n, v] : values)
        if (v == value) return n;
    return std::to_string(value);
}

bool FieldInfo::SetFromText(Object& obj, std::string_view text) const {
    // The object must be of the declaring type. A record's field has an empty address function,
    // and calling that throws std::bad_function_call.
    void* p = address(obj);
    bool ok = false;
    switch (kind) {
        case FieldKind::Bool: {
            std::string_view t = Trim(text);
            if (EqualsIgnoreCase(t, "true") || t == "1") *static_cast<bool*>(p) = true, ok = true;
            else if (EqualsIgnoreCase(t, "false") || t == "0") *static_cast<bool*>(p) = false, ok = true;
            break;
        }
        case FieldKind::Int: ok = ParseNumber(text, *static_cast<int*>(p)); break;
        case FieldKind::Int64: ok = ParseNumber(text, *static_cast<int64_t*>(p)); break;
        case FieldKind::Float: ok = ParseNumber(text, *static_cast<float*>(p)); break;
        case FieldKind::Double: ok = ParseNumber(text, *static_cast<double*>(p)); break;
        // Strings are stored as given, blanks included.
        case FieldKind::String: *static_cast<std::string*>(p) = std::string(text), ok = true; break;
        case FieldKind::Enum: {
            // Enums are stored with the width of `int` (every enum of the game fits).
            if (enumInfo) {
                if (auto v = enumInfo->Parse(Trim(text))) {
                    *static_cast<int*>(p) = static_cast<int>(*v);
                    ok = true;
                    break;
                }
            }
            // A number is accepted even when no name has it, so the digits GetText gives for an
            // unnamed value can be read back.
            int number = 0;
            if (ParseNumber(text, number)) *static_cast<int*>(p) = number, ok = true;
            break;
        }
        default: break;
    }
    if (!ok) Debug::LogError("Field " + name + " (" + typeText + ") cannot be set from \"" + std::string(text) + "\"");
    return ok;
}

std::string FieldInfo::GetText(Object& obj) const {
    void* p = address(obj);
    switch (kind) {
        case FieldKind::Bool: return *static_cast<bool*>(p) ? "True" : "False";
        case FieldKind::Int: return std::to_string(*static_cast<int*>(p));
        case FieldKind::Int64: return std::to_string(*static_cast<int64_t*>(p));
        case FieldKind::Float: return ShortFloat(*static_cast<float*>(p), true);
        case FieldKind::Double: return ShortFloat(*static_cast<double*>(p), false);
        case FieldKind::String: return *static_cast<std::string*>(p);
        case FieldKind::Enum: {
            int v = *static_cast<int*>(p);
            return enumInfo ? enumInfo->NameOf(v) : std::to_string(v);
        }
        default: return {};
    }
}

// The search starts at the derived type, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

// Base pointers lead upwards, so the chain is collected first and then walked in reverse: for C
// derived from B derived from A, the result holds A's fields, then B's, then C's.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->name == typeName) return true;
    return false;
}

// Compares descriptions by identity; a null `other` gives false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

}  // namespace engine
