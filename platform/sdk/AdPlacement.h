#pragma once

#include <string>

namespace engine {

// The placement a rewarded video was shown for, with the reward it grants.
struct AdPlacement {
    std::string placementName = "default";
    std::string rewardName = "reward";
    int rewardAmount = 1;

    friend bool operator==(const AdPlacement&, const AdPlacement&) = default;
};

}  // namespace engine
