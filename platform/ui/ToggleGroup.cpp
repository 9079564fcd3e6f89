/*
 * Keeps a list of toggles and switches the rest off when one goes on. The switching runs through
 * each toggle's own setter, which calls back into AnyTogglesOn and reads allowSwitchOff here, so a
 * toggle may refuse to go off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!IsAlive(toggle)) return;
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const bool member = std::any_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; });
    if (!member) {
        Debug::LogError("Toggle group: the toggle is not in this group", this);
        return;
    }
    // Copied because a value-changed handler may register or unregister toggles and so change
    // toggles_ during the loop.
    auto snapshot = toggles_;
    for (auto& ref : snapshot) {
        Toggle* t = ref.get();
        if (!t || t == toggle) continue;
        if (sendCallback) t->set_isOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, or the last toggle to go off would find none on and switch itself back
    // on.
    allowSwitchOff = true;
    auto snapshot = toggles_;
    for (auto& ref : snapshot) {
        if (Toggle* t = ref.get()) {
            if (sendCallback) t->set_isOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->set_isOn(true);
        NotifyToggleOn(toggles_.front().get());
    }
    auto on = ActiveToggles();
    // The first one on, in registration order, stays: with A, B and C on, B and C go off, and A
    // being on lets them.
    for (size_t i = 1; i < on.size(); ++i) on[i]->set_isOn(false);
}

}  // namespace engine
