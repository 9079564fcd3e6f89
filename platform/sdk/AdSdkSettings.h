#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdPlacement.h"

namespace engine {

// How one ad format answers: whether loads fill and how long they take, and the failures to
// simulate. Tests change these between calls to drive readiness (now, later, never), a
// failing show or a rewarded video that pays more than once.
struct AdFormatBehaviour {
    bool fill = true;                    // false: every load fails with AdError::kNoFill
    double latencySeconds = 0.0;         // real seconds from a load to its answer
    int latencyFrames = 0;               // frames beyond the next one before the answer
    std::optional<AdError> loadFailure;  // every load fails with this error
    std::optional<AdError> showFailure;  // every show fails with this error
    bool clickOnShow = false;            // the viewer taps the ad while it is shown
    int payouts = 0;                     // reward callbacks per show (rewarded video, interstitial)
};

// The ad SDK's settings file (content/settings/ads.json). The application key and the ad
// units are what the game hands to Init; the rest is the simulated network's behaviour.
struct AdSdkSettings {
    std::string appKey;
    std::vector<std::string> adUnits{"rewardedvideo", "interstitial", "banner"};
    AdFormatBehaviour interstitial;
    AdFormatBehaviour rewardedVideo{true, 0.0, 0, std::nullopt, std::nullopt, false, /*payouts=*/1};
    AdFormatBehaviour banner;
    AdPlacement rewardedPlacement;

    // Unknown members are ignored; mistyped ones keep their default with an error line.
    static AdSdkSettings FromJsonText(std::string_view text, std::string_view origin = "ads");
    // Defaults, with an error line, when the file is missing or unreadable.
    static AdSdkSettings Load(const std::string& path);
};

}  // namespace engine
