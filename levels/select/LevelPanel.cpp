/*
 * Closes the level pages by hiding the top widget of the stack, or changes to the scene "Cover"
 * when there is no stack or it is empty.
 */
#include "levels/select/LevelPanel.h"

#include "shell/scenes/ChangeScene.h"
#include "ui/WidgetManager.h"

namespace game {

void LevelPanel::OnClose() {
    auto* stack = Tessaly::Widget::WidgetManager::Instance();
    if (!stack || stack->nowStackSize() == 0) {
        ChangeScene::StartChange("Cover", 2);
        return;
    }
    stack->HideLastOne(true);
}

}  // namespace game
