#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The trial components of the levels' development scene (PropTrials).
void RegisterDevLevelsTypes(engine::TypeRegistry& registry);

}  // namespace game
