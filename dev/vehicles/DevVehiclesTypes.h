#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The vehicles' development components.
void RegisterDevVehiclesTypes(engine::TypeRegistry& registry);

}  // namespace game
