#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
// Registers the types of every development library (dev/), for the programs that open the
// development scenes of content/dev/. The game's own executable never calls it.
void RegisterDevTypes(engine::TypeRegistry& registry);
}  // namespace game
