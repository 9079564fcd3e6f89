/*
 * Each typed getter asks the backend's Find() for the entry, then std::get_if for the wanted
 * alternative. Both give null on a miss, so an absent key and an entry of another type end in the
 * same default.
 */
#include "platform/prefs/PrefStore.h"

namespace engine {

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* value = Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

}  // namespace engine
