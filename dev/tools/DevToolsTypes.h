#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
// The demonstration components of the scene tools' development scenes.
void RegisterDevToolsTypes(engine::TypeRegistry& registry);
}  // namespace game
