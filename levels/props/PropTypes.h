#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Ground snapping, limb targets, falling trees, scenery props and the scene trials.
void RegisterPropTypes(engine::TypeRegistry& registry);

}  // namespace game
