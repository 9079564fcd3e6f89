#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The daily bonus panel and the five-day window. After the widget types and the reward
// buttons they use.
void RegisterDailyBonusTypes(engine::TypeRegistry& registry);

}  // namespace game
