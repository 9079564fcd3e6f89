#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A second demonstration component that development scenes place; it has no behaviour.
class DemoScript2 : public engine::Behaviour {};

}  // namespace game
