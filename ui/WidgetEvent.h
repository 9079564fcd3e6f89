#pragma once

#include "platform/core/SceneEvent.h"

namespace game::Tessaly::Widget {

// Raised at the start of a panel's show or hide; content binds calls, code adds listeners.
using WidgetEvent = engine::SceneEvent;

}  // namespace game::Tessaly::Widget
