#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// Holds a time-freeze lock under its own object while enabled, always or only in scenes
// whose name contains one of its keywords. A lock taken on enable is released on disable
// only under the same rule or with `alwaysUnFreeze`; otherwise it lasts until the object is
// destroyed.
class TimeFreezer : public engine::Behaviour {
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void OnEnable() override;
    void OnDisable() override;

    // True when the active scene's name, upper-cased, contains a keyword, upper-cased.
    bool CheckSceneKeywords() const;

    void FreezeTime();
    void UnFreezeTime();
    void FreezeTime(engine::GameObject* item);
    void UnFreezeTime(engine::GameObject* item);
};

}  // namespace game
