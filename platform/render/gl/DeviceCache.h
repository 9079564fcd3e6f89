#pragma once

namespace engine {

// Drops the device copies whose game asset is gone: `entries` maps an asset to an entry
// with a weak `owner`; `free` releases an entry's device objects.
template <class Map, class Free>
void DropExpired(Map& entries, Free free) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            free(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
