#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "services/RewardWatchAdButtonItem.h"
#include "services/daily/OneDayItem.h"

namespace game {

// The daily bonus: one slot a calendar day, taken once with the get button and once more
// after a rewarded video; consecutive claim days move one slot on, a missed day starts again.
// Its state lives in four stored ints whose key names are fields, so two panels can keep
// apart.
class DailyBonusControl : public engine::Behaviour {
public:
    enum class loopType { continueLastDay = 0, restart = 1 };

    loopType dayLoop = loopType::restart;
    std::vector<engine::Ref<OneDayItem>> dayList;
    engine::Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
    engine::Ref<engine::Button> getRewardButton;
    std::string NowDay = "NowDay";
    std::string DayNumber = "DayNumber";
    std::string HasGotReward = "HasGotReward";
    std::string HasGotADsReward = "HasGotADsReward";

    void Start() override;
    void OnDestroy() override;

    void CheckIsNewDay();
    void FreshDayState();
    void OnClickGetRewards();
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards();
    void OnClickWatchVideo(RewardWatchAdButtonItem* target);
    void FinishWatchAd();
    void GetRewards(bool nomalReward, bool watchAdsReward);
    bool HasGot_NomalReward() const;
    bool HasGot_ADsReward() const;
    void SearchDays();

    // The stored day on which the slot of an unclaimed day was chosen (the day key plus
    // "Checked"): a second start on that day keeps the slot instead of moving it on again.
    std::string CheckedDayKey() const { return DayNumber + "Checked"; }

private:
    void CompleteClaim(bool nomalReward, int slot);
    bool claiming_ = false;
    engine::Connection getConnection_;
};

}  // namespace game
