#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "vehicles/steering/IRouteMarker.h"

namespace game {

// A road marker: `next` links markers into the route that AI cars follow. Routes live on
// markers that never run (disabled components or inactive objects): a running marker
// removes its own object on its first frame. A marker at the open end of a route that
// touches another marker takes over that marker's `next` and removes it, joining the routes.
class RoadPoint : public engine::Behaviour, public IRouteMarker {
public:
    engine::Ref<RoadPoint> next;

    engine::Vector3 MarkerPosition() const override;
    IRouteMarker* NextMarker() const override { return next.get(); }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
