#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The rewarded-video buttons and the rate-me prompt.
void RegisterRewardServicesTypes(engine::TypeRegistry& registry);

}  // namespace game
