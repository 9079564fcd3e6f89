#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace game {

// Pays a coin reward bound to a reward event or a panel button, with a coin pop-up and the
// amount and total texts counting up; one use per activation of its object (it hides itself
// when the total has counted).
class RewardResponses : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MoneyImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> FlyText;
    engine::Ref<engine::Text> totalText;

    void CoinReward(int coin);
    void CoinRewardWithAnim(int pesent);
    void hideAniMoney();

private:
    engine::Routine CountUp(engine::Ref<engine::Text> numberText, int from, int to, float time,
                            std::function<void()> callback);
};

}  // namespace game
