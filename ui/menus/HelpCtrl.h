#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The help screen shown on the first launch: back to the menu, or straight to the garage.
class HelpCtrl : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnBack();
    void OnPlay();
};

}  // namespace game
