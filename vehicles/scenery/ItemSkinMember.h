#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// One look of a scenery piece: the variants it may become and how likely a placeholder is
// to stay at all (1 keeps every placeholder).
struct ItemSkinMember {
    std::string skinName;
    std::vector<engine::Ref<engine::GameObject>> skinList;
    float density = 1.0f;

    // A variant chosen uniformly; nothing when the list holds none.
    engine::GameObject* GetNewItem() const;
};

}  // namespace game
