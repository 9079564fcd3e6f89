#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Clips its children to its rect without needing a graphic; raycasts outside it miss.
class RectMask2D : public Behaviour {};

}  // namespace engine
