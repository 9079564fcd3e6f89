#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The goods-selling level: customers, the truck's load and its sell buttons.
void RegisterSellingTypes(engine::TypeRegistry& registry);

}  // namespace game
