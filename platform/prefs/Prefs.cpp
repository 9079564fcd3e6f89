/*
 * Forwards each static call to whichever store Current() returns at that moment, so a newly
 * installed store takes effect from the next call.
 */
#include "platform/prefs/Prefs.h"

#include "platform/prefs/MemoryPrefStore.h"

namespace engine {
namespace {

// A function-local static is set up on first use, so this works even when called while other
// globals are still being constructed.
PrefStore*& Installed() {
    static PrefStore* store = nullptr;
    return store;
}

// Entries set here stay here: installing a store does not move them over, and they show again once
// null is installed.
PrefStore& Fallback() {
    static MemoryPrefStore store;
    return store;
}

}  // namespace

void Prefs::SetCurrent(PrefStore* store) { Installed() = store; }

PrefStore& Prefs::Current() {
    PrefStore* store = Installed();
    return store ? *store : Fallback();
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }
void Prefs::Save() { Current().Save(); }

}  // namespace engine
