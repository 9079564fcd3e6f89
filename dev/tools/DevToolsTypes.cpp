/*
 * Enters the two demonstration components in the type registry by string name.
 */
#include "dev/tools/DevToolsTypes.h"

#include "dev/tools/DemoScript1.h"
#include "dev/tools/DemoScript2.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterDevToolsTypes(engine::TypeRegistry& registry) {
    // The first two fields are the search's inputs; `list` and `current` are its results,
    // overwritten by each GetComponentList call.
    registry.Type<DemoScript1>("DemoScript1")
        .Base<engine::Behaviour>()
        .Field("includeInactive", &DemoScript1::includeInactive)
        .Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("list", &DemoScript1::list)
        .Field("current", &DemoScript1::current)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
    registry.Type<DemoScript2>("DemoScript2").Base<engine::Behaviour>();
}

}  // namespace game
