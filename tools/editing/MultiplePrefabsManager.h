#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks where the editor's multi-template placement keeps its work; it has no behaviour.
class MultiplePrefabsManager : public engine::Behaviour {};

}  // namespace game
