#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// The "tap to sell" hint, shown only while the player is on the first level.
class TopToSell : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;

    void Start() override;
};

}  // namespace game
