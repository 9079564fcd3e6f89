/*
 * Plays the "shopclose" tween in or out once at start, according to the active scene's name, and
 * hides the top widget of the shared stack on request, whichever widget that is.
 */
#include "ui/menus/CloseShop.h"

#include "platform/runtime/SceneManager.h"
#include "ui/WidgetManager.h"
#include "ui/named/UITween.h"

namespace game {

void CloseShop::Start() {
    if (engine::SceneManager::GetActiveScene().name() == "Garage")
        UITween::ShowTween("shopclose");
    else
        UITween::HideTween("shopclose");
}

void CloseShop::closeShop() {
    auto* stack = Tessaly::Widget::WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->HideLastOne(true);
}

}  // namespace game
