/*
 * Switches the chosen image and the alert dot of a button through references that may be empty.
 */
#include "ui/tabs/ThreeStateButton.h"

#include "platform/core/Transform.h"

namespace game {

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    // Switches the image component, not its object. The dot shows while both are on, so unchoosing
    // restores a dot that SetResPoint or SetLight left active.
    if (redPoint) redPoint->set_enabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->gameObject()->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    if (redPoint && redPoint->gameObject()->activeSelf() != isLight) redPoint->gameObject()->SetActive(isLight);
}

void ThreeStateButton::Reset() {
    _button = gameObject()->GetComponent<engine::Button>();
    if (engine::Transform* dot = transform()->Find("RedPoint")) redPoint = dot->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* selected = transform()->Find("SelectedImage")) selectedObj = selected->gameObject();
}

}  // namespace game
