/*
 * Turns a click into pushing or popping a panel after a delay, and copies each frame whether that
 * panel is on top into the state item.
 */
#include "ui/tabs/WidgetButton.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/WidgetManager.h"

namespace game {

using Tessaly::Widget::WidgetManager;

void WidgetButton::Start() {
    if (button) button->onClick.AddListener(this, [this] { OnButtonClickWithDelay(); });
}

void WidgetButton::Update() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

void WidgetButton::OnButtonClickWithDelay() {
    // Real time keeps the delay independent of the game's time scale, and the link ties the
    // pending call to this component, which the lambda uses.
    engine::Tweens::DelayedCall(actionDelayTime, [this] { OnButtonClick(); }, true)
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(this);
}

void WidgetButton::OnButtonClick() {
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id)) OnPopClick();
    else OnPushClick();
}

void WidgetButton::OnPopClick() {
    WidgetManager* stack = WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

bool WidgetButton::CheckTopWidget(Tessaly::Widget::WidgetName id) {
    WidgetManager* stack = WidgetManager::Instance();
    return stack && stack->CheckTopWidget(id);
}

}  // namespace game
