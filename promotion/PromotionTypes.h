#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the promotion library's component types, enums, fields and named methods.
void RegisterPromotionTypes(engine::TypeRegistry& registry);

}  // namespace game
