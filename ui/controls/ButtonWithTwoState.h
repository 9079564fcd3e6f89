#pragma once

#include <memory>

#include "platform/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace game {

// An image that shows an on or an off sprite (the top bar's and the garage's buttons).
class ButtonWithTwoState : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> iconOn;
    std::shared_ptr<engine::Sprite> iconOff;

    void ChangeToOn();
    void ChangeToOff();
};

}  // namespace game
