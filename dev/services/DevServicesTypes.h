#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The development scenes' service trials (the daily bonus example).
void RegisterDevServicesTypes(engine::TypeRegistry& registry);

}  // namespace game
