/*
 * Hands the caller's type registry one name per asset class, plus the two load modes with their
 * numbers, Single as 0 and Additive as 1; nothing is kept here between calls.
 */
#include "platform/runtime/RuntimeTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/LoadSceneMode.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/TextAsset.h"
#include "platform/runtime/TextureAsset.h"

namespace engine {

void RegisterRuntimeTypes(TypeRegistry& registry) {
    registry.Type<TextAsset>("TextAsset");
    registry.Type<TextureAsset>("TextureAsset");
    registry.Type<ObjectTemplate>("ObjectTemplate");
    registry.Type<DataAsset>("DataAsset");
    registry.Enum<LoadSceneMode>("LoadSceneMode", {{"Single", 0}, {"Additive", 1}});
}

}  // namespace engine
