#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The vehicles library's components: car look and tuning, the follow camera and the
// driving controls.
void RegisterVehiclesTypes(engine::TypeRegistry& registry);

}  // namespace game
