#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The coin counter of the menu screens: shows the balance, keeps itself current while any
// screen spends or earns, counts up to a new balance on request and leads to the shop.
class Coins : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    float timer = 1.0f;  // seconds of the count-up
    int oldCash = 0;
    int newCash = 0;

    void Start() override;
    // Observer of "FreashCoins": shows the balance and makes it the count-up's target.
    void FreashCoins();
    void FreashCoin();
    void OnShop();
    // Counts the shown number from oldCash to newCash over `timer` seconds of real time.
    void addCashAni();

private:
    engine::Routine CountUp();
    void Show(int value);
};

}  // namespace game
