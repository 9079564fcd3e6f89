#pragma once

namespace game {

// The unlock kinds. Each one but None is also an item key of the "UnlockType" table, which
// is how a car's `unlockType` names its kind.
enum class VexUnlockTypeDataKeys {
    None = 0,
    Coin = 1,
    WatchAd = 3,
    CoinAndWatchAd = 5,
    Gift = 7,
};

}  // namespace game
