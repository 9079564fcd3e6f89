#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/sdk/AndroidActivity.h"
#include "platform/sdk/AndroidSettings.h"

namespace engine {

// The way into the simulated device: the current activity, its package manager and launch
// intents, answered from the configured installed-package list. Main thread only.
class AndroidBridge final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Services; }
    static AndroidBridge& Current();

    // Activities and package managers handed out earlier keep the list they were given.
    void Configure(AndroidSettings settings);
    const AndroidSettings& settings() const { return settings_; }

    // The activity the game runs in; nothing, with an error line, when the bridge cannot
    // reach it (callers treat that as "not installed").
    std::optional<AndroidActivity> CurrentActivity() const;

private:
    AndroidSettings settings_;
    std::shared_ptr<const std::vector<std::string>> installed_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine
