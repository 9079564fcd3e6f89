/*
 * Toggles the level pages through the scene's panel stack.
 */
#include "levels/select/LevelBtn.h"

#include "platform/core/Debug.h"
#include "ui/WidgetManager.h"

namespace game {

void LevelBtn::LevelClick() {
    using Tessaly::Widget::WidgetName;
    auto* stack = Tessaly::Widget::WidgetManager::Instance();
    if (!stack) {
        engine::Debug::LogError("LevelBtn: the scene has no panel stack", gameObject());
        return;
    }
    if (stack->nowStackSize() > 0) {
        // Must be read before the top panel is hidden, or closing the level pages would look like
        // they had not been open and push them again.
        bool levelOpen = stack->GetWidget(WidgetName::LevelPanel) != nullptr;
        stack->HideLastOne(true);
        if (levelOpen) return;
    }
    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
}

}  // namespace game
