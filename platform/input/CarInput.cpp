/*
 * Keeps named virtual axes and buttons and merges them with the raw input of the same name.
 * Controls write through the setters, which create a missing entry; vehicles read through the
 * getters, which do not. Each call looks the name up in the current engine's lists. Axis reads
 * take the stronger of the two sources, while button reads accept either one.
 */
#include "platform/input/CarInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

// Compares by size but returns the signed value: 0.5 and -0.8 give -0.8. On a tie the first
// argument wins, which for the getters is the virtual axis.
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// The registry holds a handful of names and vehicles read it several times a frame: a short
// list searched in place is quicker than a tree, and a read takes no shared owner.
template <class List>
auto Where(List& list, std::string_view name) {
    // Entries are dereferenced unchecked, so the lists must never hold null. Registering refuses
    // null and the Ensure methods add fresh objects. `List` may be const or not, so the same
    // search serves reading and erasing.
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry->name() == name; });
}

// The pointer is borrowed from the registry and can dangle once the entry is unregistered; use it
// at once and do not store it.
template <class List>
auto* Find(const List& list, std::string_view name) {
    auto it = Where(list, name);
    return it == list.end() ? nullptr : it->get();
}

}  // namespace

// The static methods reach their lists through here, so a registry belongs to an engine rather
// than to the process.
CarInput& CarInput::Current() { return Engine::Current().AddSystem<CarInput>(); }

bool CarInput::AxisExists(std::string_view name) { return Find(Current().axes_, name) != nullptr; }
bool CarInput::ButtonExists(std::string_view name) { return Find(Current().buttons_, name) != nullptr; }

void CarInput::RegisterAxis(std::shared_ptr<CarInputAxis> axis) {
    if (!axis) return Debug::LogError("CarInput.RegisterAxis: no axis given");
    auto& axes = Current().axes_;
    // Names must stay unique because lookups stop at the first match; a second entry would never
    // be read. The check comes before the move below, which empties `axis`.
    if (Find(axes, axis->name()))
        return Debug::LogError("CarInput.RegisterAxis: there is already an axis called \"" + axis->name() + "\"");
    axes.push_back(std::move(axis));
}

void CarInput::RegisterButton(std::shared_ptr<CarInputButton> button) {
    if (!button) return Debug::LogError("CarInput.RegisterButton: no button given");
    auto& buttons = Current().buttons_;
    if (Find(buttons, button->name()))
        return Debug::LogError("CarInput.RegisterButton: there is already a button called \"" + button->name() + "\"");
    buttons.push_back(std::move(button));
}

void CarInput::UnregisterAxis(std::string_view name) {
    auto& axes = Current().axes_;
    // Drops the registry's share only. Others holding the axis keep a live object, but reads by
    // name no longer see it. An unknown name does nothing.
    if (auto it = Where(axes, name); it != axes.end()) axes.erase(it);
}

void CarInput::UnregisterButton(std::string_view name) {
    auto& buttons = Current().buttons_;
    if (auto it = Where(buttons, name); it != buttons.end()) buttons.erase(it);
}

// Returns a shared owner, so the caller's axis outlives an UnregisterAxis, unlike the pointer from
// Find.
std::shared_ptr<CarInputAxis> CarInput::AxisReference(std::string_view name) {
    auto& axes = Current().axes_;
    auto it = Where(axes, name);
    return it == axes.end() ? nullptr : *it;
}

std::shared_ptr<CarInputButton> CarInput::ButtonReference(std::string_view name) {
    auto& buttons = Current().buttons_;
    auto it = Where(buttons, name);
    return it == buttons.end() ? nullptr : *it;
}

std::shared_ptr<CarInputAxis> CarInput::EnsureAxis(std::string_view name) {
    auto& axes = Current().axes_;
    auto it = Where(axes, name);
    if (it != axes.end()) return *it;
    // emplace_back returns a reference to the stored pointer, which is copied out, so the registry
    // and the caller share one axis.
    return axes.emplace_back(std::make_shared<CarInputAxis>(std::string(name)));
}

std::shared_ptr<CarInputButton> CarInput::EnsureButton(std::string_view name) {
    auto& buttons = Current().buttons_;
    auto it = Where(buttons, name);
    if (it != buttons.end()) return *it;
    return buttons.emplace_back(std::make_shared<CarInputButton>(std::string(name)));
}

// The raw input counts only for names the settings define, so reading a purely virtual axis
// (one only on-screen controls write) is no error.
float CarInput::GetAxis(std::string_view name) {
    const CarInputAxis* axis = Find(Current().axes_, name);
    float value = axis ? axis->value() : 0.0f;
    // An empty optional means the settings lack the name, and the virtual value stands. A virtual
    // 0.3 with a raw -1 reads -1.
    if (auto raw = InputSystem::Current().AxisIfDefined(name)) value = Stronger(value, *raw);
    return value;
}

// Virtual axes carry no easing, so only the raw input's part differs from GetAxis.
float CarInput::GetAxisRaw(std::string_view name) {
    const CarInputAxis* axis = Find(Current().axes_, name);
    float value = axis ? axis->value() : 0.0f;
    if (auto raw = InputSystem::Current().AxisIfDefined(name, true)) value = Stronger(value, *raw);
    return value;
}

bool CarInput::GetButton(std::string_view name) {
    const CarInputButton* button = Find(Current().buttons_, name);
    InputSystem& input = InputSystem::Current();
    // Either source is enough, and an undefined raw button counts as not held.
    return (button && button->held()) ||
           input.ButtonIfDefined(name, InputSystem::ButtonEdge::Held).value_or(false);
}

bool CarInput::GetButtonDown(std::string_view name) {
    const CarInputButton* button = Find(Current().buttons_, name);
    InputSystem& input = InputSystem::Current();
    // The edges of the two sources are not merged: a key press can report down while the on-screen
    // button is already held.
    return (button && button->down()) ||
           input.ButtonIfDefined(name, InputSystem::ButtonEdge::Down).value_or(false);
}

bool CarInput::GetButtonUp(std::string_view name) {
    const CarInputButton* button = Find(Current().buttons_, name);
    InputSystem& input = InputSystem::Current();
    return (button && button->up()) ||
           input.ButtonIfDefined(name, InputSystem::ButtonEdge::Up).value_or(false);
}

void CarInput::SetAxis(std::string_view name, float value) {
    // Infinity is refused along with NaN. A stored NaN would win every later read, because the
    // comparison in Stronger is false against it and the first argument is kept.
    if (!std::isfinite(value)) {
        Debug::LogError("CarInput.SetAxis: \"" + std::string(name) + "\" cannot take a value that is not a number");
        return;
    }
    // The first write creates the axis, so a control need not register it beforehand.
    EnsureAxis(name)->set_value(value);
}
// The fixed-value setters go through SetAxis and so also create a missing axis.
void CarInput::SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
void CarInput::SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
void CarInput::SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
void CarInput::SetButtonDown(std::string_view name) { EnsureButton(name)->Pressed(); }
// Releasing an unknown button registers it too, then calls Released on the new object.
void CarInput::SetButtonUp(std::string_view name) { EnsureButton(name)->Released(); }

}  // namespace engine
