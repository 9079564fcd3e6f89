/*
 * Plays the tweens named "adShop" through a scene-wide lookup.
 */
#include "ui/menus/ShopPanel.h"

#include "ui/named/UITween.h"

namespace game {

void ShopPanel::showAdshop() { UITween::ShowTween("adShop"); }
void ShopPanel::hideAdShop() { UITween::HideTween("adShop"); }

}  // namespace game
