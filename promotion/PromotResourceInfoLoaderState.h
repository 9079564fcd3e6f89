#pragma once

#include <string>

namespace game::PromotSystem {

// Where one download (or one queued list request) stands. InRequesting and
// DelayInRequesting both count as in flight.
enum class PromotResourceInfoLoaderState : int {
    None = 0,
    InRequesting = 1,
    Success = 2,
    Failed = 3,
    DelayInRequesting = 4,
};

inline std::string PromotResourceInfoLoaderStateName(PromotResourceInfoLoaderState state) {
    switch (state) {
        case PromotResourceInfoLoaderState::None: return "None";
        case PromotResourceInfoLoaderState::InRequesting: return "InRequesting";
        case PromotResourceInfoLoaderState::Success: return "Success";
        case PromotResourceInfoLoaderState::Failed: return "Failed";
        case PromotResourceInfoLoaderState::DelayInRequesting: return "DelayInRequesting";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace game::PromotSystem
