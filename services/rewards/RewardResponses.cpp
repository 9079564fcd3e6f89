#include "services/rewards/RewardResponses.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "services/rewards/RewardCount.h"
#include "shell/TimeManager.h"
#include "ui/UITween.h"

namespace game {

using Tessaly::Widget::UITween;

void RewardResponses::CoinReward(int coin) { AddCoins(coin); }

void RewardResponses::CoinRewardWithAnim(int pesent) {
    if (!timeText) {
        engine::Debug::LogError("RewardResponses: no timeText to count the reward on", this);
        return;
    }
    const std::optional<int> from = ReadWholeNumber(timeText->text, "timeText", this);
    if (!from) return;
    AddCoins(pesent);
    if (FlyText) FlyText->text = "+" + std::to_string(pesent);
    if (MoneyImage) {
        if (auto* tween = MoneyImage->GetComponent<UITween>()) {
            tween->SetShow();
            tween->Hide();
        }
        Invoke("hideAniMoney", 0.4f);
    }
    engine::AudioManager::PlaySound("GetReward");
    const float remembered = TimeManager::scale();
    TimeManager::set_scale(1.0f);
    StartCoroutine(CountUp(timeText, *from, *from + pesent, 1.0f, [remembered] { TimeManager::set_scale(remembered); }));
    if (!totalText) return;
    const std::optional<int> total = ReadWholeNumber(totalText->text, "totalText", this);
    if (!total) return;
    StartCoroutine(CountUp(totalText, *total, *total + pesent, 1.0f, [this, remembered] {
        TimeManager::set_scale(remembered);
        gameObject()->SetActive(false);
    }));
}

void RewardResponses::hideAniMoney() {
    if (MoneyImage) MoneyImage->SetActive(false);
}

engine::Routine RewardResponses::CountUp(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                         std::function<void()> callback) {
    float timer = 0.0f;
    const std::optional<int> base = numberText ? ReadWholeNumber(numberText->text, "count-up text", this) : std::nullopt;
    if (!base) co_return;
    while (timer <= time) {
        engine::Debug::Log("DoAnim");
        timer += RewardCountStep();
        if (numberText)
            numberText->text = std::to_string(*base + static_cast<int>(std::min(timer / time, 1.0f) * static_cast<float>(to - from)));
        co_await engine::NextFrame();
    }
    if (numberText) numberText->text = std::to_string(to);
    callback();
}

}  // namespace game
