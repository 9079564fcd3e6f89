#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A marker for the ball of the screen test scene; it has no behaviour of its own.
class Ball : public engine::Behaviour {};

}  // namespace game
