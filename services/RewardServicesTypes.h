#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The rewarded-video buttons, the rate-me prompt, the reward pop-ups, the level skip and the
// daily bonus.
void RegisterRewardServicesTypes(engine::TypeRegistry& registry);

}  // namespace game
