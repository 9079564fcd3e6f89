#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace game {

// A world object shown on the minimap; its icon takes `uiColor`.
class MiniMapPoint : public engine::Behaviour {
public:
    engine::Color uiColor = engine::Color::white();
};

}  // namespace game
