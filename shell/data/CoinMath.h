#pragma once

#include <cstdint>

namespace game {

// Coin sums of the saved balance. A balance near the top of the range plus a win (or a price
// below zero taken from it) would wrap to a negative balance and be saved so; the sums stop
// at the ends of the int range instead.
class CoinMath {
public:
    static int Add(int64_t balance, int64_t amount);
    static int Clamp(int64_t total);
};

}  // namespace game
