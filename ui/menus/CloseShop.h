#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The shop's close button: shown only in the garage; closes the top panel.
class CloseShop : public engine::Behaviour {
public:
    void Start() override;
    void closeShop();
};

}  // namespace game
