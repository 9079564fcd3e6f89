#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the ad, reward and analytics component types, their fields and named methods.
void RegisterServicesTypes(engine::TypeRegistry& registry);

}  // namespace game
