/*
 * Flips an on/off value and keeps its group in step: a click or a setter ends in Set, which
 * consults the group the toggle belongs to, while enabling and disabling move the toggle in and
 * out of that group's list.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = registeredWith_.get(); old && old != group) old->UnregisterToggle(this);
    registeredWith_ = nullptr;
    group_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        registeredWith_ = group;
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is asked: when toggle A goes on, B's switch-off finds A on through
    // AnyTogglesOn and is not refused.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching the last one off is refused by a group that must keep one on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

// Joins again the group that OnDisable left, since group_ is kept; a toggle that is on then
// switches the others off.
void Toggle::OnEnable() { set_group(group_.get()); }

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = registeredWith_.get()) g->UnregisterToggle(this);
    registeredWith_ = nullptr;
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = registeredWith_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
