#pragma once

namespace game::PromotSystem {

// Where one download (or one queued list request) stands. `InRequesting` and
// `DelayInRequesting` both count as in flight.
enum class PromotResourceInfoLoaderState : int {
    None = 0,
    InRequesting = 1,
    Success = 2,
    Failed = 3,
    DelayInRequesting = 4,
};

}  // namespace game::PromotSystem
