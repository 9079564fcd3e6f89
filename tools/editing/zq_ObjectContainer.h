#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks an object that holds brush-placed objects; the brush's own scripts read it.
class zq_ObjectContainer : public engine::Behaviour {};

}  // namespace game
