#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "vehicles/steering/IRouteMarker.h"

namespace game {

// A traffic car: drives at 10 units per second along its own forward direction, pressed to
// the road, and turns toward its current route marker, taking the next one when it comes
// within 3 units. Past the last marker it drives straight on.
class AICar : public engine::Behaviour {
public:
    // The current marker (a route marker component of the scene tools), or empty.
    engine::Ref<IRouteMarker> point;

    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
