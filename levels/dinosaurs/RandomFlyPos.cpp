/*
 * Picks the position of a random listed point, or its own position when the list is empty or the
 * chosen entry is null.
 */
#include "levels/dinosaurs/RandomFlyPos.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"

namespace game {

engine::Vector3 RandomFlyPos::getRandomPos() const {
    if (pos.empty()) {
        engine::Debug::LogError("No fly points to roam between", this);
        return transform()->position();
    }
    const auto& point = pos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pos.size())))];
    return point ? point->position() : transform()->position();
}

}  // namespace game
