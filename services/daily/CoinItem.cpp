/*
 * Runs a claim as a tween followed by a callback: PlayThenRun shows the tween and calls back after
 * its showTime. The payment itself comes through InvokeRewardEvent, which also plays the source
 * that Int adds.
 */
#include "services/daily/CoinItem.h"

#include "platform/tween/Tweens.h"
#include "services/daily/ClaimSound.h"

namespace game {

void CoinItem::Int() {
    OneDayItem::Int();
    if (hasGotRewardShow) hasGotRewardShow->SetActive(false);
    getRewardsAudio = AddClaimSound(gameObject(), sound);
}

void CoinItem::PlayThenRun(engine::Ref<Tessaly::Widget::UITween>& anim, std::function<void()> callBack) {
    // Stays 0 with no tween, so the claim still completes, without a pause.
    float wait = 0.0f;
    if (anim) {
        // The caption names the tween, so GetNomalReward sets it to "Today" before coming here.
        if (dayText) anim->tweenName = dayText->text;
        anim->Show();
        wait = anim->showTime;
    }
    // Linked to the slot: a panel closed mid-claim completes nothing, so it pays nothing.
    engine::Tweens::DelayedCall(wait, [callBack = std::move(callBack)] {
        if (callBack) callBack();
    }, true).SetLink(this);
}

void CoinItem::GetNomalReward(std::function<void()> callBack) {
    SetTodayChoosed();
    PlayThenRun(nomalRewardAnim, std::move(callBack));
}

void CoinItem::GetADsReward(std::function<void()> callBack) { PlayThenRun(ADsRewardAnim, std::move(callBack)); }

void CoinItem::SetWatchAds() {
    if (ADRewardShow) ADRewardShow->SetActive(true);
}

void CoinItem::SetToHasGet() {
    if (hasGotRewardShow) hasGotRewardShow->SetActive(true);
}

void CoinItem::SetTodayChoosed() {
    if (dayText) dayText->text = "Today";
}

void CoinItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    OneDayItem::InvokeRewardEvent(nomalReward, watchAdsReward);
    if (getRewardsAudio) getRewardsAudio->Play();
}

}  // namespace game
