#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The coin reward pop-ups and the level skip. After the rewarded-video buttons they use.
void RegisterRewardPresentationTypes(engine::TypeRegistry& registry);

}  // namespace game
