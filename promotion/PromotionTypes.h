#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The cross-promotion library's types: its enums (fields of the manager's template name
// them) and its components.
void RegisterPromotionTypes(engine::TypeRegistry& registry);

}  // namespace game
