#pragma once

namespace engine {
class TypeRegistry;
// Registers the physics components (colliders, bodies, wheels, the mover and the car kit)
// and their enums by name.
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
