#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The promotion lists, their pager and dots, the tabbed more-games window and the more-games
// button's decoration.
void RegisterPromotListTypes(engine::TypeRegistry& registry);

}  // namespace game
