#pragma once

namespace game::PromotSystem {

// The kinds of promotion statistics. No record carries it: each kind has its own endpoint.
enum class PromotEventType : int {
    Impression = 0,
    Click = 1,
    StartUp = 2,
};

}  // namespace game::PromotSystem
