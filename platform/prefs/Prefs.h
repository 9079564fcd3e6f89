#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"

namespace engine {

// The game's entry point to preferences: every call goes to the current store, which the
// engine owns and installs. With none installed, a process-wide in-memory store answers,
// so early or test code never reaches a null store.
//
// Main thread only, like the stores behind it.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Installs `store` (not owned; it must outlive its use here). Null restores the fallback.
    static void SetCurrent(PrefStore* store);
    static PrefStore& Current();
};

}  // namespace engine
