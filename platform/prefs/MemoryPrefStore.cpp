/*
 * Keeps preferences in memory only, looking a key up before it writes or removes.
 */
#include "platform/prefs/MemoryPrefStore.h"

namespace engine {

const PrefValue* MemoryPrefStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    // The pointer refers to the stored entry itself, so it must not be used after that entry is
    // removed.
    return it == entries_.end() ? nullptr : &it->second;
}

void MemoryPrefStore::Store(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

void MemoryPrefStore::Remove(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace engine
