#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/RewardWatchAdButton.h"

namespace game {

// Skips the current level after a rewarded video watched through its button: the next level
// is unlocked and played; after the last level the game goes back to the Cover.
class WatchADsToSkipLevel : public engine::Behaviour {
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void Start() override;
    void OnClickWatchVideo(RewardWatchAdButton* target);
    // Acts once: a second paid-out report for the same skip finds it done.
    void SuccessSkipLevel();

private:
    bool skipped_ = false;
};

}  // namespace game
