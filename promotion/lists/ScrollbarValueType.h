#pragma once

namespace game::PromotSystem {

// Which scrollbar value stands for the start of a list: a vertical list whose top is the
// start reads 1 there.
enum class ScrollbarValueType : int { ZeroToOne = 0, OneToZero = 1 };

}  // namespace game::PromotSystem
