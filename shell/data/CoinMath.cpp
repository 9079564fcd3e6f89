/*
 * Adds coin amounts in 64 bits, then clamps to int: 2147483600 plus 100 gives 2147483647.
 */
#include "shell/data/CoinMath.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace game {

int CoinMath::Add(int64_t balance, int64_t amount) {
    int64_t total = 0;
    // Overflow needs both operands of one sign, so the sign of amount tells the direction.
    if (__builtin_add_overflow(balance, amount, &total))
        total = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return Clamp(total);
}

int CoinMath::Clamp(int64_t total) { return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX)); }

}  // namespace game
