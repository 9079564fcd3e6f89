#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A stand-alone shop button: switches the other menu buttons off, then toggles the shop.
class ShopBtn : public engine::Behaviour {
public:
    void shopClick();
};

}  // namespace game
