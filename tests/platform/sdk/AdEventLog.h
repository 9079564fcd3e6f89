/*
 * Turns the ad SDK's events into a list of plain strings that tests can compare. The constructor
 * attaches one listener per event, mostly through a helper chosen by the event's payload, and each
 * listener ends in Add, which stores the text with the current frame. Tests read the list whole,
 * or call TakeNew to get what has arrived since they last looked.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Time.h"
#include "platform/sdk/AdMediationSdk.h"

namespace engine::testing_support {

// Subscribes to all 22 ad SDK events, in the order a wrapper does, and records each
// delivery as "name" or "name(payload)" with the frame it arrived on.
class AdEventLog {
public:
    struct Entry {
        std::string text;
        int frame;
    };

    // The listeners capture this, so the log must stay at the same address for as long as the
    // events can fire.
    explicit AdEventLog(AdSdkEvents& e) {
        Plain(e.bannerLoaded, "bannerLoaded");
        Error(e.bannerLoadFailed, "bannerLoadFailed");
        Plain(e.bannerClicked, "bannerClicked");
        Plain(e.bannerScreenPresented, "bannerScreenPresented");
        Plain(e.bannerScreenDismissed, "bannerScreenDismissed");
        Plain(e.bannerLeftApplication, "bannerLeftApplication");
        Plain(e.interstitialReady, "interstitialReady");
        Plain(e.interstitialShowSucceeded, "interstitialShowSucceeded");
        Error(e.interstitialShowFailed, "interstitialShowFailed");
        Plain(e.interstitialClicked, "interstitialClicked");
        Error(e.interstitialLoadFailed, "interstitialLoadFailed");
        Plain(e.interstitialOpened, "interstitialOpened");
        Plain(e.interstitialClosed, "interstitialClosed");
        Plain(e.interstitialRewarded, "interstitialRewarded");
        Placement(e.rewardedVideoRewarded, "rewardedVideoRewarded");
        Error(e.rewardedVideoShowFailed, "rewardedVideoShowFailed");
        Placement(e.rewardedVideoClicked, "rewardedVideoClicked");
        Plain(e.rewardedVideoOpened, "rewardedVideoOpened");
        Plain(e.rewardedVideoClosed, "rewardedVideoClosed");
        e.rewardedVideoAvailabilityChanged.AddListener([this](bool available) {
            Add(std::string("rewardedVideoAvailabilityChanged(") + (available ? "true" : "false") + ")");
        });
        Plain(e.rewardedVideoStarted, "rewardedVideoStarted");
        Plain(e.rewardedVideoEnded, "rewardedVideoEnded");
    }

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : entries_) out.push_back(e.text);
        return out;
    }
    // The texts recorded since the last call.
    std::vector<std::string> TakeNew() {
        // With five entries and taken_ at 3 this returns the last two and moves taken_ to 5; a
        // second call then returns nothing. The entries themselves stay, so Texts still sees them.
        std::vector<std::string> out;
        for (size_t i = taken_; i < entries_.size(); ++i) out.push_back(entries_[i].text);
        taken_ = entries_.size();
        return out;
    }

private:
    void Add(std::string text) { entries_.push_back({std::move(text), Time::frameCount()}); }
    // name is kept as a bare pointer, which is enough because the constructor passes string
    // literals.
    void Plain(Event<>& ev, const char* name) {
        ev.AddListener([this, name] { Add(name); });
    }
    void Error(Event<const AdError&>& ev, const char* name) {
        ev.AddListener([this, name](const AdError& e) {
            // Code 101 with the description No fill gives, for example, bannerLoadFailed(101 No
            // fill).
            Add(std::string(name) + "(" + std::to_string(e.code) + " " + e.description + ")");
        });
    }
    void Placement(Event<const AdPlacement&>& ev, const char* name) {
        ev.AddListener([this, name](const AdPlacement& p) {
            // The amount goes before the reward's name: garage, 50 and Coins give
            // rewardedVideoRewarded(garage 50 Coins).
            Add(std::string(name) + "(" + p.placementName + " " + std::to_string(p.rewardAmount) + " " +
                p.rewardName + ")");
        });
    }

    std::vector<Entry> entries_;
    // Index of the first entry that TakeNew has not handed out yet.
    size_t taken_ = 0;
};

}  // namespace engine::testing_support
