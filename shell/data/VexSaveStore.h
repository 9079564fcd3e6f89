#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace game {

// The saved form of record fields in the preference store. Every field lives under its
// item key, "_" and its field name. Ints, floats and strings are entries of their own type;
// a bool is an int entry where only 1 reads as true; a record reference is a string entry
// holding the referenced item key; a colour and a list are string entries holding a JSON
// array ([r, g, b, a] numbers, or the strings / item keys in order).
//
// A failure of the store is logged and never reaches the caller: reads then give the
// default and writes are dropped, so the record keeps its in-memory value.
class VexSaveStore {
public:
    static std::string KeyOf(std::string_view itemKey, std::string_view fieldName);

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    // An absent or unreadable entry gives the default.
    static engine::Color GetColor(const std::string& key, const engine::Color& defaultValue);
    static std::vector<std::string> GetStringList(const std::string& key, const std::vector<std::string>& defaultValue);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);
    static void SetColor(const std::string& key, const engine::Color& value);
    static void SetStringList(const std::string& key, const std::vector<std::string>& value);

    static void Delete(const std::string& key);
};

}  // namespace game
