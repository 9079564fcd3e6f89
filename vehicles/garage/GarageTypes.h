#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The garage screen, its item rows and unlocks, the coin counter and the shop glue.
void RegisterGarageTypes(engine::TypeRegistry& registry);

}  // namespace game
