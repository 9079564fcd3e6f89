/*
 * Asks an installed callback for the map's look index and falls back to 0, so a failing query
 * still gives callers an index.
 */
#include "vehicles/scenery/MapSkinIndex.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"

namespace game {

std::function<int()> MapSkinIndex::current;

int MapSkinIndex::Current() {
    if (!current) return 0;
    try {
        return current();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("MapSkinIndex: the map's scenery index could not be read: ") + e.what());
        return 0;
    }
}

}  // namespace game
