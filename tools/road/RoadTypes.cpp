/*
 * Registers RoadPoint with the type registry under its Behaviour base and exposes its next field
 * by name.
 */
#include "tools/road/RoadTypes.h"

#include "platform/core/TypeRegistry.h"
#include "tools/road/RoadPoint.h"

namespace game {

void RegisterRoadTypes(engine::TypeRegistry& registry) {
    registry.Type<RoadPoint>("RoadPoint").Base<engine::Behaviour>().Field("next", &RoadPoint::next);
}

}  // namespace game
