#pragma once

#include "ui/Widget.h"

namespace game {

// A shop panel with an advert-shop part shown and hidden by tween name.
class ShopPanel : public Tessaly::Widget::Widget {
public:
    void showAdshop();
    void hideAdShop();
};

}  // namespace game
