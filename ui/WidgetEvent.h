#pragma once

#include "platform/core/Event.h"

namespace game::Tessaly::Widget {

// Raised at the start of a panel's show or hide; content and code add the listeners.
using WidgetEvent = engine::Event<>;

}  // namespace game::Tessaly::Widget
