#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the unlock panel, the unlock-all offers and the map-card pop with their fields
// and the methods content binds or invokes by name. Needs the ad services' types first.
void RegisterVehicleUnlockTypes(engine::TypeRegistry& registry);

}  // namespace game
