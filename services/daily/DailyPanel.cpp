/*
 * Adds the coins first and then plays the "Buy" sound.
 */
#include "services/daily/DailyPanel.h"

#include "platform/audio/AudioManager.h"
#include "services/rewards/RewardCount.h"

namespace game {

void DailyPanel::gainCoin(int coins) {
    AddCoins(coins);
    engine::AudioManager::PlaySound("Buy");
}

}  // namespace game
