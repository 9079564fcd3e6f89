#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Clips its children to its own rect (by the graphic on its object, drawn or not). Headless,
// clipping shows in raycasts: a pointer outside the mask misses everything below it.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
