#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A screen that opens with a house interstitial.
class showad : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
