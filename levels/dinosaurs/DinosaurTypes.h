#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The dinosaur levels' transport chain and the park's scenery animals.
void RegisterDinosaurTypes(engine::TypeRegistry& registry);

}  // namespace game
