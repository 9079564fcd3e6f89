#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The development scenes' promotion benches: the manager's demo, the storage folders and the
// cache, the video player.
void RegisterDevPromotionTypes(engine::TypeRegistry& registry);

}  // namespace game
