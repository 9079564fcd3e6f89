#pragma once

#include <cstdint>

#include "platform/sdk/BannerLayout.h"

namespace engine {

// The one banner view the ad SDK keeps. A load makes (or replaces) the banner; it shows
// once loaded unless it was hidden. A hide lasts until Display, across a load completing
// in between; Destroy removes the banner and forgets the hide.
class AdBanner {
public:
    enum class State { None, Loading, Loaded };

    // Starts a load and returns its ticket; the answer of any earlier load is void from now on.
    uint64_t BeginLoad(BannerSize size, BannerPosition position);
    // The answer of the load `ticket`; false (and nothing changes) when that load is void.
    bool CompleteLoad(uint64_t ticket);
    bool FailLoad(uint64_t ticket);

    void Hide() { hidden_ = true; }
    void Display() { hidden_ = false; }
    void Destroy();

    State state() const { return state_; }
    bool hidden() const { return hidden_; }
    bool visible() const { return state_ == State::Loaded && !hidden_; }
    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }

private:
    State state_ = State::None;
    bool hidden_ = false;
    BannerSize size_ = BannerSize::Smart;
    BannerPosition position_ = BannerPosition::Top;
    uint64_t ticket_ = 0;
};

}  // namespace engine
