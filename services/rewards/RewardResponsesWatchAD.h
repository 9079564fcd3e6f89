#pragma once

#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace game {

// Pays a coin reward after a fly-up of the amount, or the video double of an amount a panel
// shows, counting its texts up on real time while the game is paused, and then switches off
// the watch buttons on its own object so a double is taken once per panel.
class RewardResponsesWatchAD : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cashAnim;
    engine::Ref<engine::Text> cashAnimText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Text> TargetTotalText;
    engine::Ref<engine::Text> TargetMultiText;

    void Start() override;

    void CoinReward(int coin);
    void CoinRewardWithAnim(float pesent);
    void CoinCountRewardWithAnim(int targetReward);
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent);
    void ToggleWatchAdButton();

private:
    // The amount TargetText shows (0 without it); nothing when it is not a whole number.
    std::optional<int> ShownReward();
    // The fly-up of cashAnim, when it carries one: its length, or a negative value.
    float PlayFlyUp();
    void AfterFlyUp(int reward, int targetReward, float pesent);
    engine::Routine CountUp(engine::Ref<engine::Text> numberText, int from, int to, float time,
                            std::function<void()> callback);
};

}  // namespace game
