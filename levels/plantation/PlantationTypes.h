#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Ploughing: the plough, its trigger, the fields, their maps and the plough node. Needs the
// joint and node types registered first.
void RegisterPlantationTypes(engine::TypeRegistry& registry);

}  // namespace game
