/*
 * Keeps one entry's on/off state, label and check mark in step. set_isOn and Toggle go through
 * ToggleEvent, which notifies listeners and then redraws the mark, while SetToggleWithoutEvent
 * only redraws, so the dropdown can update marks without setting off another pick.
 */
#include "ui/dropdown/DropDownItemElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

engine::RectTransform* DropDownItemElement::elementRect() {
    // The cast gives null on an object without a RectTransform, so callers must check the result.
    if (!_elementRect) _elementRect = dynamic_cast<engine::RectTransform*>(transform());
    return _elementRect.get();
}

std::string DropDownItemElement::text() const { return elementText ? elementText->text : std::string(); }

void DropDownItemElement::set_text(const std::string& value) {
    if (elementText) elementText->text = value;
    gameObject()->set_name(value);
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* rect = elementRect();
    return rect ? engine::Vector2{rect->rect().width, rect->rect().height} : engine::Vector2::zero();
}

void DropDownItemElement::set_isOn(bool value) {
    // Setting the state it already has fires nothing, unlike Toggle, which flips and fires each
    // time.
    if (_isOn == value) return;
    _isOn = value;
    ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

void DropDownItemElement::ToggleEvent() {
    // Listeners run first, so the mark drawn afterwards reflects any state they set.
    toggleEvent.Invoke();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->set_enabled(_isOn);
}

void DropDownItemElement::Toggle() {
    _isOn = !_isOn;
    ToggleEvent();
}

bool DropDownItemElement::Equals(const std::string& value) const { return text() == value; }

bool DropDownItemElement::Equals(const DropDownItemElement* other) const {
    return other && Equals(other->text());
}

}  // namespace game
