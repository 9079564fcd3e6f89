/*
 * Shows the money balance as text and keeps it current in two ways: a half-second repeat that only
 * redraws it, and the "FreashCoins" notification, which also sets newCash. CountUp runs from
 * oldCash to newCash, so FreashCoins has to see the new balance before addCashAni is called.
 */
#include "vehicles/garage/Coins.h"

#include <string>

#include "platform/core/Mathf.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"

namespace game {

namespace {
int Balance() { return Main::Sington()->GetUserData()->money(); }
}  // namespace

void Coins::Start() {
    FreashCoins();
    oldCash = Balance();
    InvokeRepeating("FreashCoin", 0.01f, 0.5f);
    engine::NotificationCenter::Default().AddObserver(this, "FreashCoins");
}

void Coins::FreashCoins() {
    newCash = Balance();
    Show(newCash);
}

void Coins::FreashCoin() { Show(Balance()); }

void Coins::OnShop() { ChangeScene::StartChange("Shop", 2.0f); }

void Coins::addCashAni() { StartCoroutine(CountUp()); }

engine::Routine Coins::CountUp() {
    // A zero duration would divide by zero: the count-up is then a jump.
    if (timer <= 0.0f) {
        oldCash = newCash;
        Show(newCash);
        co_return;
    }
    // With oldCash 100, newCash 300 and a timer of 1, t = 0.5 gives 200.
    const auto at = [this](float t) { return static_cast<float>(oldCash) + (t / timer) * static_cast<float>(newCash - oldCash); };
    float t = 0.0f;
    while (t <= timer) {
        Show(engine::Mathf::RoundToInt(at(t)));
        // Unscaled time keeps the count running even while the game's time scale is zero.
        t += engine::Time::unscaledDeltaTime();
        if (at(t) >= static_cast<float>(newCash)) {
            Show(newCash);
            oldCash = newCash;
        }
        co_await engine::NextFrame();
    }
}

void Coins::Show(int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace game
