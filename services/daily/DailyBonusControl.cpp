/*
 * Keeps the daily claim in stored ints and redraws the slots from them. Start picks today's slot,
 * wires the buttons and draws; a tap or a finished video goes through GetRewards, which hands the
 * slot a callback to run when its claim completes. CompleteClaim then pays, stores the flag and
 * the day, and redraws. CheckIsNewDay has to run before FreshDayState, which reads the slot and
 * flags it writes.
 */
#include "services/daily/DailyBonusControl.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/NotificationCenter.h"
#include "services/SDKManager.h"

namespace game {

namespace {

// Hides by scaling to zero, which leaves the object's active state untouched.
void ShowButton(engine::Component* button, bool show) {
    if (button) button->transform()->set_localScale(show ? engine::Vector3::one() : engine::Vector3::zero());
}

}  // namespace

void DailyBonusControl::Start() {
    CheckIsNewDay();
    if (watchAdToGetMoreReward) {
        // The button keeps these callbacks, so they hold a Ref and do nothing once the panel is
        // gone.
        engine::Ref<DailyBonusControl> self(this);
        watchAdToGetMoreReward->finishWatchAdAction = [self] {
            if (self) self->FinishWatchAd();
        };
        watchAdToGetMoreReward->availableActionButton = [self](RewardWatchAdButton* target) {
            if (self) self->OnClickWatchVideo(static_cast<RewardWatchAdButtonItem*>(target));
        };
    }
    FreshDayState();
    if (getRewardButton) getConnection_ = getRewardButton->onClick.AddListener(this, [this] { OnClickGetRewards(); });
}

void DailyBonusControl::OnDestroy() { getConnection_.Disconnect(); }

void DailyBonusControl::CheckIsNewDay() {
    const int today = engine::Calendar::LocalDayNumber();
    const int last = engine::Prefs::GetInt(NowDay, 0);
    // NowDay is written only by a finished claim, so equality means something was already taken
    // today.
    if (last == today) return;
    if (engine::Prefs::GetInt(CheckedDayKey(), 0) == today) return;  // this day's slot is chosen already
    engine::Prefs::SetInt(HasGotReward, 0);
    engine::Prefs::SetInt(HasGotADsReward, 0);
    const int count = static_cast<int>(dayList.size());
    int slot = std::max(-1, engine::Prefs::GetInt(DayNumber, -1));
    // Past the last slot: with 7 slots and slot 6 stored, restart goes to -1 and so to slot 0,
    // while continueLastDay steps back to 5 so that a claim on the next day lands on 6 again.
    if (slot + 1 >= count) {
        if (dayLoop == loopType::restart) {
            engine::Prefs::SetInt(DayNumber, -1);
            slot = -1;
        } else {
            slot = std::max(-1, count - 2);
            engine::Prefs::SetInt(DayNumber, slot);
        }
    }
    // Only a claim made yesterday moves on: stored slot 2 gives 3 when today - last is 1, and 0
    // when it is 2.
    slot = (slot == -1 || today - last != 1) ? 0 : slot + 1;
    engine::Prefs::SetInt(DayNumber, slot);
    engine::Prefs::SetInt(CheckedDayKey(), today);
}

void DailyBonusControl::FreshDayState() {
    const int i = engine::Prefs::GetInt(DayNumber, -1);
    const bool nomal = HasGot_NomalReward();
    const bool ads = HasGot_ADsReward();
    const int count = static_cast<int>(dayList.size());
    auto slot = [this, count](int k) -> OneDayItem* { return k >= 0 && k < count ? dayList[k].get() : nullptr; };
    // Today's slot counts as taken only when both claims are in: with i = 3, slots 0 to 3 are
    // marked then, otherwise 0 to 2.
    const int takenUpTo = nomal && ads ? i : i - 1;
    for (int k = 0; k <= takenUpTo && k < count; ++k)
        if (OneDayItem* s = slot(k)) s->SetToHasGet();
    if (OneDayItem* today = slot(i)) {
        today->SetTodayChoosed();
        if (nomal && !ads) today->SetWatchAds();
    }
    ShowButton(getRewardButton.get(), !nomal);
    ShowButton(watchAdToGetMoreReward.get(), !ads);
}

void DailyBonusControl::OnClickGetRewards() {
    if (!HasGot_NomalReward()) GetRewards(true, false);
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    if (!HasGot_NomalReward()) Invoke("DelayOnClickGetRewards", delayTime);
}

// GetRewards checks the flag again, as the claim may have been taken during the delay.
void DailyBonusControl::DelayOnClickGetRewards() { GetRewards(true, false); }

void DailyBonusControl::OnClickWatchVideo(RewardWatchAdButtonItem* target) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(target);
}

void DailyBonusControl::FinishWatchAd() { GetRewards(false, true); }

void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
    // One claim at a time, and each kind once a day: a tap during the slot's tween, or a
    // second delayed tap, would otherwise pay again.
    if (claiming_) return;
    if (nomalReward ? HasGot_NomalReward() : (watchAdsReward && HasGot_ADsReward())) return;
    const int i = engine::Prefs::GetInt(DayNumber, -1);
    if (i < 0 || i >= static_cast<int>(dayList.size()) || !dayList[i]) {
        engine::Debug::LogError("DailyBonusControl: day slot " + std::to_string(i) + " is not in the list of " +
                                    std::to_string(dayList.size()) + "; nothing is paid",
                                this);
        return;
    }
    // Set before the slot is called, so a callback that ran at once would still leave it cleared.
    claiming_ = true;
    engine::Ref<DailyBonusControl> self(this);
    auto done = [self, nomalReward, i] {
        if (self) self->CompleteClaim(nomalReward, i);
    };
    if (nomalReward) dayList[i]->GetNomalReward(done);
    else dayList[i]->GetADsReward(done);
}

void DailyBonusControl::CompleteClaim(bool nomalReward, int slot) {
    // Cleared before the slot check, so an early return does not block later claims.
    claiming_ = false;
    if (slot >= static_cast<int>(dayList.size()) || !dayList[slot]) return;
    // The coins, the flag and the day are written in this one frame, so the store keeps all
    // of them or none.
    dayList[slot]->InvokeRewardEvent(nomalReward, !nomalReward);
    engine::Prefs::SetInt(nomalReward ? HasGotReward : HasGotADsReward, 1);
    engine::Prefs::SetInt(NowDay, engine::Calendar::LocalDayNumber());
    // Reads the flags just stored, so it has to follow them.
    FreshDayState();
    engine::NotificationCenter::Default().PostNotification(this, "FreshCheckState");
}

bool DailyBonusControl::HasGot_NomalReward() const { return engine::Prefs::GetInt(HasGotReward, 0) != 0; }

bool DailyBonusControl::HasGot_ADsReward() const { return engine::Prefs::GetInt(HasGotADsReward, 0) != 0; }

void DailyBonusControl::SearchDays() {
    dayList.clear();
    // The order found here becomes the slot number.
    for (auto* day : gameObject()->GetComponentsInChildren<OneDayItem>(true)) dayList.emplace_back(day);
}

}  // namespace game
