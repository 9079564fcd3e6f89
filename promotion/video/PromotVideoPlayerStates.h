#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game::PromotSystem {

// The decorations of a video slot that differ while a video can play and while none can.
class PromotVideoPlayerStates : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Behaviour>> availableBehaviours;
    std::vector<engine::Ref<engine::Behaviour>> unAvailableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> availableItems;
    std::vector<engine::Ref<engine::GameObject>> unAvailableItems;

    // Touches only entries that exist and are not already as wanted.
    void SetTargetState(bool availableState);
};

}  // namespace game::PromotSystem
