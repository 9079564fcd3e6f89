#pragma once

#include "ui/Widget.h"

namespace game {

// The shop panel of the menus.
class ShopW : public Tessaly::Widget::Widget {
public:
    void Awake() override {}
};

}  // namespace game
