/*
 * Decides from the shared widget stack whether a button press opens or closes, and returns the
 * outcome so callers can match their tweens and icons to it.
 */
#include "ui/menus/PanelToggle.h"

#include "platform/core/Debug.h"
#include "ui/WidgetManager.h"

namespace game {

using Tessaly::Widget::WidgetManager;

PanelToggleResult TogglePanel(Tessaly::Widget::WidgetName id) {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) {
        engine::Debug::LogError("No WidgetManager in the scene for a panel button");
        return PanelToggleResult::NoStack;
    }
    if (stack->nowStackSize() > 0) {
        const bool open = stack->GetWidget(id) != nullptr;
        stack->HideLastOne(true);
        if (open) return PanelToggleResult::Closed;
    }
    // Reached with an empty stack or after another panel was hidden: pressing shop while settings
    // is up hides settings, then pushes the shop.
    stack->Push(id, true, true, false, false, true);
    return PanelToggleResult::Opened;
}

}  // namespace game
