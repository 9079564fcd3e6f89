#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks an object the brush tool placed; the brush's own scripts read it.
class zq_Object : public engine::Behaviour {};

}  // namespace game
