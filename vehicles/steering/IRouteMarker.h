#pragma once

#include "platform/core/Vector3.h"

namespace game {

// A marker of the route that AI cars drive along. The scene tools own the markers and
// implement this; the cars only read where a marker stands and which marker follows.
class IRouteMarker {
public:
    virtual ~IRouteMarker() = default;
    virtual engine::Vector3 MarkerPosition() const = 0;
    // The following marker of the route, or null at its end.
    virtual IRouteMarker* NextMarker() const = 0;
};

}  // namespace game
