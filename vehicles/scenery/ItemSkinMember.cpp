/*
 * Draws one variant by random index; the upper bound is exclusive, so size() itself is never
 * picked.
 */
#include "vehicles/scenery/ItemSkinMember.h"

#include "platform/core/Random.h"

namespace game {

engine::GameObject* ItemSkinMember::GetNewItem() const {
    if (skinList.empty()) return nullptr;
    return skinList[engine::Random::Range(0, static_cast<int>(skinList.size()))].get();
}

}  // namespace game
