#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class TranslateToTarget;

// One good model a carrier may hold: where its hands go and how it is lifted on board.
class CarriedGoodInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LeftHand;
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<TranslateToTarget> translateToTarget;
};

}  // namespace game
