#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneEvent.h"

namespace game {

// One day slot of the daily bonus. Its two events carry what the slot pays (bound in the
// scene file): todayReward for the normal claim, watchADsReward for the extra one. The base
// has no presentation: a claim completes at once.
class OneDayItem : public engine::Behaviour {
public:
    engine::SceneEvent todayReward;
    engine::SceneEvent watchADsReward;

    void Awake() override { Int(); }

    virtual void Int() {}
    virtual void GetNomalReward(std::function<void()> callBack) {
        if (callBack) callBack();
    }
    virtual void GetADsReward(std::function<void()> callBack) {
        if (callBack) callBack();
    }
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
        if (nomalReward) todayReward.Invoke();
        if (watchAdsReward) watchADsReward.Invoke();
    }
};

}  // namespace game
