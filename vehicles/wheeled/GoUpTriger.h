#pragma once

#include "vehicles/wheeled/RideTriger.h"

namespace game {

// The boarding trigger under the name the climbing vehicles use; it behaves the same.
class GoUpTriger : public RideTriger {};

}  // namespace game
