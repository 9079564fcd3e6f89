#pragma once

#include "ui/Widget.h"

namespace game {

// The daily bonus panel; its slots' reward events pay through gainCoin.
class DailyPanel : public Tessaly::Widget::Widget {
public:
    void gainCoin(int coins);
};

}  // namespace game
