/*
 * Turns the JSON settings text into a list of InputAxis entries. Load fetches the text and hands
 * it to Parse, which checks the outer shape and then has ReadEntry build the axes one by one. The
 * Read helpers report a bad member by throwing, and Parse catches that per entry, so a fault costs
 * one entry and not the list. A file that cannot be used at all gives an empty list.
 */
#include "platform/input/InputSettings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/io/File.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Carries the reason an entry is refused up to Parse, which adds the source name and entry index.
struct EntryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

KeyCode ReadKey(const Json& entry, const char* member) {
    auto it = entry.find(member);
    // A missing member and an empty string both mean that no key is bound; an unknown key name is
    // a fault instead.
    if (it == entry.end() || (it->is_string() && it->get<std::string>().empty())) return KeyCode::None;
    if (!it->is_string()) throw EntryError(std::string("\"") + member + "\" must be a key name");
    std::optional<KeyCode> key = ParseKeyCode(it->get<std::string>());
    if (!key) throw EntryError(std::string("\"") + member + "\" names no key: " + it->dump());
    return *key;
}

// A missing member leaves out untouched, so the default already in the axis stands.
template <class T>
void ReadValue(const Json& entry, const char* member, T& out) {
    auto it = entry.find(member);
    if (it == entry.end()) return;
    // Whole numbers pass for float members too, so 3 reads as 3.0.
    bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
    if (!fits) throw EntryError(std::string("\"") + member + "\" has the wrong type: " + it->dump());
    out = it->get<T>();
    if constexpr (std::is_same_v<T, float>) {
        // Covers gravity, dead and sensitivity; an axis is reversed with invert, not with a
        // negative sensitivity.
        if (out < 0.0f) throw EntryError(std::string("\"") + member + "\" must not be negative");
    }
}

InputAxis ReadEntry(const Json& entry) {
    if (!entry.is_object()) throw EntryError("an entry must be an object");
    InputAxis axis;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw EntryError("\"name\" is missing");
    axis.name = name->get<std::string>();
    std::string type = "key";
    // A type that is not a string becomes an empty one, which fails both comparisons below and is
    // refused.
    if (auto it = entry.find("type"); it != entry.end()) type = it->is_string() ? it->get<std::string>() : "";
    if (type == "mouse") {
        axis.type = InputAxisType::Mouse;
        // Set before ReadValue runs, so it replaces the key default of 3 but still gives way to a
        // sensitivity in the file.
        axis.sensitivity = 0.1f;
        // A value that is not a string makes the JSON library throw its own exception type, which
        // is why Parse catches std::exception and not just EntryError.
        std::string which = entry.value("axis", std::string("x"));
        if (which != "x" && which != "y") throw EntryError("\"axis\" must be \"x\" or \"y\"");
        axis.mouseAxis = which == "y" ? 1 : 0;
    } else if (type != "key") {
        throw EntryError("\"type\" must be \"key\" or \"mouse\"");
    }
    axis.positiveButton = ReadKey(entry, "positiveButton");
    axis.negativeButton = ReadKey(entry, "negativeButton");
    axis.altPositiveButton = ReadKey(entry, "altPositiveButton");
    axis.altNegativeButton = ReadKey(entry, "altNegativeButton");
    ReadValue(entry, "gravity", axis.gravity);
    ReadValue(entry, "dead", axis.dead);
    ReadValue(entry, "sensitivity", axis.sensitivity);
    ReadValue(entry, "snap", axis.snap);
    ReadValue(entry, "invert", axis.invert);
    return axis;
}

}  // namespace

std::vector<InputAxis> InputSettings::Load(const std::string& path) {
    if (!File::Exists(path)) {
        Debug::LogError("Input settings: no file at " + path + "; no axes or buttons are set up");
        return {};
    }
    std::optional<std::string> text = File::ReadAllText(path);
    return text ? Parse(*text, path) : std::vector<InputAxis>{};
}

std::vector<InputAxis> InputSettings::Parse(std::string_view text, const std::string& sourceName) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Debug::LogError("Input settings " + sourceName + ": not valid JSON at byte " + std::to_string(e.byte));
        return {};
    }
    auto axes = root.is_object() ? root.find("axes") : root.end();
    if (!root.is_object() || axes == root.end() || !axes->is_array()) {
        Debug::LogError("Input settings " + sourceName + ": expected {\"axes\": [...]}");
        return {};
    }
    std::vector<InputAxis> result;
    for (size_t i = 0; i < axes->size(); ++i) {
        // The try sits inside the loop so that later entries still load. The logged index is the
        // place in the file, counted from 0, not the place in result.
        try {
            result.push_back(ReadEntry((*axes)[i]));
        } catch (const std::exception& e) {
            Debug::LogError("Input settings " + sourceName + ": entry " + std::to_string(i) + ": " + e.what());
        }
    }
    return result;
}

}  // namespace engine
