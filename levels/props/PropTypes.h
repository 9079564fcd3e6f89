#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Ground snapping, limb targets, falling trees and scenery props.
void RegisterPropTypes(engine::TypeRegistry& registry);

}  // namespace game
