#pragma once

#include "platform/core/PropertyAttribute.h"

namespace game {

// Marks a field the scene editor's inspector shows but does not let the designer change.
class ReadOnlyAttribute : public engine::PropertyAttribute {};

}  // namespace game
