/*
 * Registers FlightLog with its base alone, since its data members are private.
 */
#include "dev/vehicles/DevVehiclesTypes.h"

#include "dev/vehicles/FlightLog.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterDevVehiclesTypes(engine::TypeRegistry& registry) {
    registry.Type<FlightLog>("FlightLog").Base<engine::Behaviour>();
}

}  // namespace game
