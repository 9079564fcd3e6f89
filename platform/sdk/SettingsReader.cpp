/*
 * Parses settings JSON and reads typed members out of it. ParseFile loads the text and passes it
 * to ParseText; a reader is then built over the resulting object. The Read overloads look a member
 * up through Find, check its type and only then write to the output, while Mistyped logs a
 * rejected value.
 */
#include "platform/sdk/SettingsReader.h"

#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/io/File.h"

namespace engine {

// Only the pointer is kept, so the JSON must outlive this reader and the children made from it.
// Null or a non-object makes an empty reader, in which no member is found.
SettingsReader::SettingsReader(const nlohmann::json* object, std::string section)
    : object_(object && object->is_object() ? object : nullptr), section_(std::move(section)) {}

std::optional<nlohmann::json> SettingsReader::ParseFile(const std::string& path) {
    auto text = File::ReadAllText(path);
    if (!text) {
        Debug::LogError("Settings file could not be read, defaults are used: " + path);
        return std::nullopt;
    }
    return ParseText(*text, path);
}

std::optional<nlohmann::json> SettingsReader::ParseText(std::string_view text, std::string_view origin) {
    // With exceptions off, malformed text comes back as a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("Settings " + std::string(origin) + " is not a JSON object, defaults are used");
        return std::nullopt;
    }
    return json;
}

const nlohmann::json* SettingsReader::Find(std::string_view key) const {
    if (!object_) return nullptr;
    auto it = object_->find(key);
    // An explicit null counts as absent, so it keeps the default without an error line.
    if (it == object_->end() || it->is_null()) return nullptr;
    return &*it;
}

bool SettingsReader::Has(std::string_view key) const { return Find(key) != nullptr; }

void SettingsReader::Mistyped(std::string_view key, std::string_view expected) const {
    Debug::LogError("Settings " + section_ + ": \"" + std::string(key) + "\" should be " +
                    std::string(expected) + "; the default is kept");
}

void SettingsReader::Read(std::string_view key, bool& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Mistyped(key, "true or false");
}

void SettingsReader::Read(std::string_view key, int& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // The range is checked in 64 bits before narrowing: 3000000000 exceeds the int maximum of
    // 2147483647 and is rejected. So is 2.0, which is parsed as a floating-point number.
    if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int>::min() &&
        v->get<int64_t>() <= std::numeric_limits<int>::max())
        out = v->get<int>();
    else
        Mistyped(key, "a whole number");
}

void SettingsReader::Read(std::string_view key, double& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_number() && std::isfinite(v->get<double>()))
        out = v->get<double>();
    else
        Mistyped(key, "a number");
}

void SettingsReader::Read(std::string_view key, std::string& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Mistyped(key, "a text");
}

void SettingsReader::Read(std::string_view key, std::vector<std::string>& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // The whole list is checked before out is touched, so one wrong item keeps the default intact
    // rather than half replaced. An empty array passes and clears the default.
    bool ok = v->is_array();
    if (ok)
        for (const auto& item : *v) ok = ok && item.is_string();
    if (!ok) {
        Mistyped(key, "a list of texts");
        return;
    }
    out.clear();
    for (const auto& item : *v) out.push_back(item.get<std::string>());
}

SettingsReader SettingsReader::Child(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    // For section "ads" and key "banner" the child's error lines say "ads.banner".
    std::string section = section_ + "." + std::string(key);
    if (v && !v->is_object()) {
        Mistyped(key, "an object");
        v = nullptr;
    }
    return SettingsReader(v, std::move(section));
}

}  // namespace engine
