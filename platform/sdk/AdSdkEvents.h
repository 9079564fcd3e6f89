#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/AdError.h"
#include "platform/sdk/AdPlacement.h"

namespace engine {

// The ad SDK's 22 callbacks, declared in the order a wrapper subscribes to them. Each is
// raised by the event relay on a later frame than the call that caused it.
struct AdSdkEvents {
    Event<> bannerLoaded;
    Event<const AdError&> bannerLoadFailed;
    Event<> bannerClicked;
    Event<> bannerScreenPresented;
    Event<> bannerScreenDismissed;
    Event<> bannerLeftApplication;
    Event<> interstitialReady;
    Event<> interstitialShowSucceeded;
    Event<const AdError&> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<const AdError&> interstitialLoadFailed;
    Event<> interstitialOpened;
    Event<> interstitialClosed;
    Event<> interstitialRewarded;
    Event<const AdPlacement&> rewardedVideoRewarded;
    Event<const AdError&> rewardedVideoShowFailed;
    Event<const AdPlacement&> rewardedVideoClicked;
    Event<> rewardedVideoOpened;
    Event<> rewardedVideoClosed;
    Event<bool> rewardedVideoAvailabilityChanged;
    Event<> rewardedVideoStarted;
    Event<> rewardedVideoEnded;
};

}  // namespace engine
