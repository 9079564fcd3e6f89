#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A placeholder kept on the trial scene; it does nothing.
class SetTerrain : public engine::Behaviour {};

}  // namespace game
