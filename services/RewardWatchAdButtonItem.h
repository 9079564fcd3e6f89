#pragma once

#include "services/RewardWatchAdButton.h"

namespace game {

// The reward button of the daily bonus: as RewardWatchAdButton, but its picture keeps its
// size and a tap without a video only runs the owner's no-video actions.
class RewardWatchAdButtonItem : public RewardWatchAdButton {
public:
    void OnClickNoAvailableVideo() override {}

protected:
    bool ResizesImage() const override { return false; }
    bool ShowsTip() const override { return false; }
};

}  // namespace game
