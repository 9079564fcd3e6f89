#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace game {

// A marker volume for level authors: a box of its colour in the scene editor, nothing in play.
class DeadZone : public engine::Behaviour {
public:
    engine::Color color = engine::Color::red();
};

}  // namespace game
