#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/WatchAdButtonWithTwoStates.h"

namespace game {

// The skip-level buttons of the pause and fail panels: offered while the next level exists,
// has a time limit and is still locked; a paid-out video unlocks it and plays it. Disabled once
// it has skipped, so a second report skips nothing.
class WatchAdToSkipLevelControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<WatchAdButtonWithTwoStates>> skipButtons;

    void Start() override;
    void GetSkipButtons();
    bool CanShowSkipButton();
    void OnAdNoAvailable();
    void OnSkilLevel();
};

}  // namespace game
