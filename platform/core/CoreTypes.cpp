/*
 * Registers Component first, then Behaviour and Transform with Component as their base, and hands
 * the registry on for the scene event types.
 */
#include "platform/core/CoreTypes.h"

#include "platform/core/SceneEvent.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Type<Component>("Component");
    registry.Type<Behaviour>("Behaviour").Base<Component>();
    registry.Type<Transform>("Transform").Base<Component>();
    RegisterSceneEventTypes(registry);
}

}  // namespace engine
