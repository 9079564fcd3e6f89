#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// The walk way points on a vehicle, from the kerb to the door; it sits on the vehicle's
// "ParkCube" object, which the bays hand to the stops.
class BusRoadInfo : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> list;
};

}  // namespace game
