#pragma once

#include "ui/Widget.h"

namespace game {

// The level pages as a panel of the widget stack (id LevelPanel).
class LevelPanel : public Tessaly::Widget::Widget {
public:
    // The close button: back to the panel below, or to the cover when none is left.
    void OnClose();
};

}  // namespace game
