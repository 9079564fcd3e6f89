#include "platform/input/CarInput.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// Reads happen several times a frame per vehicle: no shared owner is taken for them.
template <class Map>
const typename Map::mapped_type::element_type* Find(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

CarInput& CarInput::Current() { return Engine::Current().AddSystem<CarInput>(); }

bool CarInput::AxisExists(std::string_view name) { return Current().axes_.contains(name); }
bool CarInput::ButtonExists(std::string_view name) { return Current().buttons_.contains(name); }

void CarInput::RegisterAxis(std::shared_ptr<CarInputAxis> axis) {
    if (!axis) return Debug::LogError("CarInput.RegisterAxis: no axis given");
    auto& axes = Current().axes_;
    if (axes.contains(axis->name()))
        return Debug::LogError("CarInput.RegisterAxis: there is already an axis called \"" + axis->name() + "\"");
    axes.emplace(axis->name(), std::move(axis));
}

void CarInput::RegisterButton(std::shared_ptr<CarInputButton> button) {
    if (!button) return Debug::LogError("CarInput.RegisterButton: no button given");
    auto& buttons = Current().buttons_;
    if (buttons.contains(button->name()))
        return Debug::LogError("CarInput.RegisterButton: there is already a button called \"" + button->name() + "\"");
    buttons.emplace(button->name(), std::move(button));
}

void CarInput::UnregisterAxis(std::string_view name) {
    auto& axes = Current().axes_;
    if (auto it = axes.find(name); it != axes.end()) axes.erase(it);
}

void CarInput::UnregisterButton(std::string_view name) {
    auto& buttons = Current().buttons_;
    if (auto it = buttons.find(name); it != buttons.end()) buttons.erase(it);
}

std::shared_ptr<CarInputAxis> CarInput::AxisReference(std::string_view name) {
    auto& axes = Current().axes_;
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

std::shared_ptr<CarInputButton> CarInput::ButtonReference(std::string_view name) {
    auto& buttons = Current().buttons_;
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

std::shared_ptr<CarInputAxis> CarInput::EnsureAxis(std::string_view name) {
    auto& axes = Current().axes_;
    auto it = axes.find(name);
    if (it == axes.end()) it = axes.emplace(std::string(name), std::make_shared<CarInputAxis>(std::string(name))).first;
    return it->second;
}

std::shared_ptr<CarInputButton> CarInput::EnsureButton(std::string_view name) {
    auto& buttons = Current().buttons_;
    auto it = buttons.find(name);
    if (it == buttons.end())
        it = buttons.emplace(std::string(name), std::make_shared<CarInputButton>(std::string(name))).first;
    return it->second;
}

// The raw input counts only for names the settings define, so reading a purely virtual axis
// (one only on-screen controls write) is no error.
float CarInput::GetAxis(std::string_view name) {
    const CarInputAxis* axis = Find(Current().axes_, name);
    float value = axis ? axis->value() : 0.0f;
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
    return (button && button->held()) ||
           input.ButtonIfDefined(name, InputSystem::ButtonEdge::Held).value_or(false);
}

bool CarInput::GetButtonDown(std::string_view name) {
    const CarInputButton* button = Find(Current().buttons_, name);
    InputSystem& input = InputSystem::Current();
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
    if (!std::isfinite(value)) {
        Debug::LogError("CarInput.SetAxis: \"" + std::string(name) + "\" cannot take a value that is not a number");
        return;
    }
    EnsureAxis(name)->set_value(value);
}
void CarInput::SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
void CarInput::SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
void CarInput::SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
void CarInput::SetButtonDown(std::string_view name) { EnsureButton(name)->Pressed(); }
void CarInput::SetButtonUp(std::string_view name) { EnsureButton(name)->Released(); }

}  // namespace engine
