#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The road markers of the scene tools.
void RegisterRoadTypes(engine::TypeRegistry& registry);

}  // namespace game
