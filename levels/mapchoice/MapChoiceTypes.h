#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The map choice and the map set-up of the scenes that show the chosen map; installs the
// map's scenery index for the scenery placeholders of the vehicles library.
void RegisterMapChoiceTypes(engine::TypeRegistry& registry);

}  // namespace game
