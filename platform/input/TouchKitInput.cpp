/*
 * Maps names to shared axis objects for the current engine. Since the map holds the control's own
 * object, a value set on it is what GetAxis reads next.
 */
#include "platform/input/TouchKitInput.h"

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {

// Callers count on getting the same instance on each call, as the registered axes live in it.
TouchKitInput& TouchKitInput::Current() { return Engine::Current().AddSystem<TouchKitInput>(); }

void TouchKitInput::RegisterAxis(std::shared_ptr<TouchKitAxis> axis) {
    if (!axis) return Debug::LogError("TouchKitInput.RegisterAxis: no axis given");
    std::string name = axis->name();
    Current().axes_[std::move(name)] = std::move(axis);
}

void TouchKitInput::UnregisterAxis(const std::shared_ptr<TouchKitAxis>& axis) {
    if (!axis) return;
    auto& axes = Current().axes_;
    // If B has replaced A, unregistering A changes nothing, and unregistering B leaves the name
    // unset instead of bringing A back.
    if (auto it = axes.find(axis->name()); it != axes.end() && it->second == axis) axes.erase(it);
}

bool TouchKitInput::AxisExists(std::string_view name) { return Current().axes_.contains(name); }

std::shared_ptr<TouchKitAxis> TouchKitInput::GetAxisObject(std::string_view name) {
    auto& axes = Current().axes_;
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

float TouchKitInput::GetAxis(std::string_view name) {
    auto axis = GetAxisObject(name);
    return axis ? axis->value() : 0.0f;
}

}  // namespace engine
