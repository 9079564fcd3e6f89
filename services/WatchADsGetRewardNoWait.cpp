/*
 * Asks SDKManager each frame whether a video is ready and shows either the watch button or the
 * no-ad button. A tap passes this component to the hub as the receiver, and OnRewardAdCompleted
 * then raises OnReward.
 */
#include "services/WatchADsGetRewardNoWait.h"

#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "services/SDKManager.h"
#include "services/WatchAdGetReward.h"
#include "ui/named/UITween.h"

namespace game {

void WatchADsGetRewardNoWait::Start() {
    if (watchAdButton) watchAdButton->onClick.AddListener(this, [this] { OnWatchVideo(); });
    FollowReadiness();
}

void WatchADsGetRewardNoWait::FollowReadiness() {
    SDKManager* hub = SDKManager::Instance();
    const bool ready = hub && hub->IsRewardAdReady();
    WatchAdGetReward::ToggleButton(watchAdButton.get(), ready);
    WatchAdGetReward::ToggleButton(noAdButton.get(), !ready);
}

void WatchADsGetRewardNoWait::Update() {
    FollowReadiness();
    // Unscaled time lets the guard run out even while the game's time scale is zero.
    if (keepTime > 0.0f) keepTime -= engine::Time::unscaledDeltaTime();
}

void WatchADsGetRewardNoWait::OnWatchVideo() {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    if (keyWord == "shop" && MoneyImage) {
        MoneyImage->gameObject()->SetActive(true);
        UITween* tween = MoneyImage->gameObject()->GetComponent<UITween>();
        if (tween) tween->SetShow();
        if (moneytext) moneytext->text = std::to_string(getMoneyCount);
        if (tween) tween->Hide();
        engine::NotificationCenter::Default().PostNotification(this, "FreashCoins");
        // The method is named by text, so renaming hideAniMoney means changing this string too.
        Invoke("hideAniMoney", 1.3f);
    }
    // Blocks a second payout within half a second: completions at 0 and 0.3 seconds raise OnReward
    // once.
    if (keepTime > 0.0f) return;
    keepTime = 0.5f;
    // Swaps the buttons at once; the next Update asks the hub again and may bring the watch button
    // back.
    WatchAdGetReward::ToggleButton(watchAdButton.get(), false);
    WatchAdGetReward::ToggleButton(noAdButton.get(), true);
    OnReward.Invoke();
}

void WatchADsGetRewardNoWait::hideAniMoney() {
    if (!MoneyImage) return;
    if (UITween* tween = MoneyImage->gameObject()->GetComponent<UITween>()) tween->Show();
    MoneyImage->gameObject()->SetActive(false);
}

}  // namespace game
