#include "services/rewards/RewardResponsesWatchAD.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Format.h"
#include "platform/tween/Tweens.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"
#include "services/rewards/GetRewardAnim.h"
#include "services/rewards/RewardCount.h"

namespace game {

void RewardResponsesWatchAD::Start() {
    if (cashAnim) cashAnim->SetActive(false);
}

float RewardResponsesWatchAD::PlayFlyUp() {
    GetRewardAnim* anim = cashAnim ? cashAnim->GetComponent<GetRewardAnim>() : nullptr;
    if (!anim) return -1.0f;
    anim->PlayAnim();
    return anim->animTime;
}

void RewardResponsesWatchAD::CoinReward(int coin) {
    if (cashAnimText && cashAnim) {
        cashAnimText->text = "+" + std::to_string(coin);
        const float wait = PlayFlyUp();
        if (wait >= 0.0f) {
            engine::Tweens::DelayedCall(wait, [coin] {
                engine::AudioManager::PlaySound("Buy");
                AddCoins(coin);
            }, true).SetLink(this);
            return;
        }
    }
    AddCoins(coin);
    engine::AudioManager::PlaySound("Buy");
}

std::optional<int> RewardResponsesWatchAD::ShownReward() {
    return TargetText ? ReadWholeNumber(TargetText->text, "TargetText", this) : std::optional<int>(0);
}

void RewardResponsesWatchAD::CoinRewardWithAnim(float pesent) {
    const std::optional<int> reward = ShownReward();
    if (reward) CoinCountRewardWithAnim(*reward, static_cast<int>(static_cast<float>(*reward) * pesent), pesent);
}

void RewardResponsesWatchAD::CoinCountRewardWithAnim(int targetReward) {
    const std::optional<int> reward = ShownReward();
    if (reward) CoinCountRewardWithAnim(*reward, targetReward, -1.0f);
}

void RewardResponsesWatchAD::CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
    AddCoins(targetReward);
    if (cashAnimText) cashAnimText->text = "+" + std::to_string(targetReward);
    if (!cashAnim) return;
    const float wait = std::max(0.0f, PlayFlyUp());
    engine::Tweens::DelayedCall(wait, [this, reward, targetReward, pesent] { AfterFlyUp(reward, targetReward, pesent); },
                                true)
        .SetLink(this);
}

void RewardResponsesWatchAD::AfterFlyUp(int reward, int targetReward, float pesent) {
    engine::AudioManager::PlaySound("Buy");
    if (TargetText) {
        engine::AudioManager::PlaySound("GetReward");
        StartCoroutine(CountUp(TargetText, reward, reward + targetReward, 2.0f, [this] { ToggleWatchAdButton(); }));
    }
    if (TargetTotalText) {
        const std::optional<int> total = ReadWholeNumber(TargetTotalText->text, "TargetTotalText", this);
        if (!total) return;
        StartCoroutine(CountUp(TargetTotalText, *total, *total + targetReward, 1.0f, [this] { ToggleWatchAdButton(); }));
    }
    if (TargetMultiText) {
        const std::string& shown = TargetMultiText->text;
        const std::optional<int> a =
            ReadWholeNumber(shown.empty() ? std::string_view() : std::string_view(shown).substr(1), "TargetMultiText", this);
        if (!a) return;
        TargetMultiText->text = "x" + engine::ToText((pesent + 1.0f) * static_cast<float>(*a));
    }
}

void RewardResponsesWatchAD::ToggleWatchAdButton() {
    if (auto* cooldown = GetComponent<WatchAdGetReward>()) {
        cooldown->set_enabled(false);
        if (cooldown->watchAdButton) WatchAdButtonWithTwoStates::ToggleActive(cooldown->watchAdButton->gameObject(), false);
    }
    if (auto* twoStates = GetComponent<WatchAdButtonWithTwoStates>()) {
        twoStates->set_enabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(twoStates->availableObject.get(), false);
    }
}

engine::Routine RewardResponsesWatchAD::CountUp(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                                std::function<void()> callback) {
    float timer = 0.0f;
    while (timer <= time) {
        timer += RewardCountStep();
        if (numberText)
            numberText->text =
                std::to_string(from + static_cast<int>(std::min(timer / time, 1.0f) * static_cast<float>(to - from)));
        co_await engine::NextFrame();
    }
    if (numberText) numberText->text = std::to_string(to);
    callback();
}

}  // namespace game
