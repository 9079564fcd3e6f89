/*
 * Tracks one banner's load by numbered tickets, so that an answer arriving after a newer load or a
 * Destroy changes nothing.
 */
#include "platform/sdk/AdBanner.h"

namespace engine {

uint64_t AdBanner::BeginLoad(BannerSize size, BannerPosition position) {
    state_ = State::Loading;
    size_ = size;
    position_ = position;
    return ++ticket_;
}

bool AdBanner::CompleteLoad(uint64_t ticket) {
    if (ticket != ticket_ || state_ != State::Loading) return false;
    state_ = State::Loaded;
    return true;
}

bool AdBanner::FailLoad(uint64_t ticket) {
    if (ticket != ticket_ || state_ != State::Loading) return false;
    state_ = State::None;
    return true;
}

void AdBanner::Destroy() {
    state_ = State::None;
    hidden_ = false;
    // Voids a load in flight: its ticket, say 3, no longer matches ticket_, now 4.
    ++ticket_;
}

}  // namespace engine
