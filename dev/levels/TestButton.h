#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A placeholder kept on the trial scene; it does nothing.
class TestButton : public engine::Behaviour {};

}  // namespace game
