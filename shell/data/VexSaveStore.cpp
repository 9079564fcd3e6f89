/*
 * Maps typed record values onto entries of the engine's preference store and back. Each call to
 * the store runs in a lambda inside a guard that logs an exception and, for a read, returns the
 * caller's default. Ints, floats and strings go straight through; bools borrow the int entry,
 * while colours and string lists travel as JSON text through SetString and ReadArray. The class
 * keeps no state of its own.
 */
#include "shell/data/VexSaveStore.h"

#include <exception>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

using engine::Prefs;

void LogStoreError(const std::string& key, const char* action, const char* what) {
    engine::Debug::LogError(std::string("Saved data ") + action + " failed for " + key + ": " + what);
}

// T is deduced from the default, which is taken by value and so is still there to return after
// read has thrown. The catch-all covers exceptions not derived from std::exception.
template <class Fn, class T>
T ReadGuarded(const std::string& key, T fallback, Fn read) {
    try {
        return read();
    } catch (const std::exception& e) {
        LogStoreError(key, "read", e.what());
    } catch (...) {
        LogStoreError(key, "read", "unknown error");
    }
    return fallback;
}

template <class Fn>
void WriteGuarded(const std::string& key, const char* action, Fn write) {
    try {
        write();
    } catch (const std::exception& e) {
        LogStoreError(key, action, e.what());
    } catch (...) {
        LogStoreError(key, action, "unknown error");
    }
}

// The JSON array held by a string entry, or nothing when the entry is absent or not one.
std::optional<nlohmann::json> ReadArray(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    // The last argument turns off parse exceptions: malformed text gives a discarded value, which
    // is not an array, so such an entry reads as nothing and logs no error.
    nlohmann::json value = nlohmann::json::parse(Prefs::GetString(key), nullptr, false);
    if (!value.is_array()) return std::nullopt;
    return value;
}

}  // namespace

// Loading, saving and deleting must all build their keys here: scene1 and money give scene1_money.
// A change to this form leaves existing entries unread.
std::string VexSaveStore::KeyOf(std::string_view itemKey, std::string_view fieldName) {
    std::string key;
    key.reserve(itemKey.size() + 1 + fieldName.size());
    key.append(itemKey).append("_").append(fieldName);
    return key;
}

int VexSaveStore::GetInt(const std::string& key, int defaultValue) {
    return ReadGuarded(key, defaultValue, [&] { return Prefs::GetInt(key, defaultValue); });
}

float VexSaveStore::GetFloat(const std::string& key, float defaultValue) {
    return ReadGuarded(key, defaultValue, [&] { return Prefs::GetFloat(key, defaultValue); });
}

std::string VexSaveStore::GetString(const std::string& key, const std::string& defaultValue) {
    return ReadGuarded(key, defaultValue, [&] { return Prefs::GetString(key, defaultValue); });
}

bool VexSaveStore::GetBool(const std::string& key, bool defaultValue) {
    // The default passes through as 1 or 0, so an absent entry gives it back unchanged; a stored 2
    // reads as false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

engine::Color VexSaveStore::GetColor(const std::string& key, const engine::Color& defaultValue) {
    return ReadGuarded(key, defaultValue, [&] {
        std::optional<nlohmann::json> array = ReadArray(key);
        if (!array || array->size() != 4) return defaultValue;
        for (const auto& channel : *array)
            if (!channel.is_number()) return defaultValue;
        return engine::Color{(*array)[0].get<float>(), (*array)[1].get<float>(), (*array)[2].get<float>(),
                        (*array)[3].get<float>()};
    });
}

std::vector<std::string> VexSaveStore::GetStringList(const std::string& key,
                                                     const std::vector<std::string>& defaultValue) {
    return ReadGuarded(key, defaultValue, [&] {
        std::optional<nlohmann::json> array = ReadArray(key);
        if (!array) return defaultValue;
        std::vector<std::string> list;
        list.reserve(array->size());
        for (const auto& entry : *array) {
            // One bad entry rejects the whole list, unlike the table reader, which drops just that
            // entry. A stored [] is a valid empty list and does not give the default.
            if (!entry.is_string()) return defaultValue;
            list.push_back(entry.get<std::string>());
        }
        return list;
    });
}

void VexSaveStore::SetInt(const std::string& key, int value) {
    WriteGuarded(key, "write", [&] { Prefs::SetInt(key, value); });
}

void VexSaveStore::SetFloat(const std::string& key, float value) {
    WriteGuarded(key, "write", [&] { Prefs::SetFloat(key, value); });
}

void VexSaveStore::SetString(const std::string& key, const std::string& value) {
    WriteGuarded(key, "write", [&] { Prefs::SetString(key, value); });
}

void VexSaveStore::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

void VexSaveStore::SetColor(const std::string& key, const engine::Color& value) {
    SetString(key, nlohmann::json::array({value.r, value.g, value.b, value.a}).dump());
}

void VexSaveStore::SetStringList(const std::string& key, const std::vector<std::string>& value) {
    SetString(key, nlohmann::json(value).dump());
}

void VexSaveStore::Delete(const std::string& key) {
    WriteGuarded(key, "delete", [&] { Prefs::DeleteKey(key); });
}

}  // namespace game
