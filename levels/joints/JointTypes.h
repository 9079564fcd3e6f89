#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The joint animator: joint kinds, sequences and the percent control.
void RegisterJointTypes(engine::TypeRegistry& registry);

}  // namespace game
