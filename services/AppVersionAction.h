#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// Runs each per-version action at most once per install, on the component's first frame.
class AppVersionAction : public engine::Behaviour {
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // Holds 1 once this entry's action has run.
        std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }

        static void CheckAndInvoke(const std::vector<VersionAction>& actions);
    };

    // No version has needed an action yet; these stand ready for the next one.
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

    void Start() override;
};

}  // namespace game
