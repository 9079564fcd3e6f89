/*
 * Compares each pointer event with the configured type and, on a match, shows or hides the named
 * tweens in list order.
 */
#include "ui/effects/UITBtnTrigger.h"

#include "ui/UITween.h"

namespace game::Tessaly::Widget {

void UITBtnTrigger::Trigger(UITweenButtonEventType happened) {
    if (happened != type) return;
    for (const auto& name : ids) {
        if (useShow)
            UITween::ShowTween(name, true);
        else
            UITween::HideTween(name, true);
    }
}

}  // namespace game::Tessaly::Widget
