#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The menu screens, their small controls, the tween lists and the looping effects.
void RegisterMenuTypes(engine::TypeRegistry& registry);

}  // namespace game
