/*
 * Answers for the simulated device from the last configured settings, sharing one immutable
 * package list with the activities it creates.
 */
#include "platform/sdk/AndroidBridge.h"

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {

AndroidBridge& AndroidBridge::Current() { return Engine::Current().AddSystem<AndroidBridge>(); }

void AndroidBridge::Configure(AndroidSettings settings) {
    settings_ = std::move(settings);
    // Read from settings_ because the parameter has just been moved from.
    installed_ = std::make_shared<const std::vector<std::string>>(settings_.installedPackages);
}

std::optional<AndroidActivity> AndroidBridge::CurrentActivity() const {
    if (!settings_.activityAvailable) {
        Debug::LogError("Android bridge: the current activity cannot be reached");
        return std::nullopt;
    }
    return AndroidActivity(installed_);
}

}  // namespace engine
