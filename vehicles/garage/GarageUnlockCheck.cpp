/*
 * Polls on a countdown and switches the garage's red dots to match what the current balance can
 * buy. Update runs the timer and calls FreshState, which stores the user record, balance and shown
 * car and passes them to the static checks. The paint, tyre and upgrade dots also need the shown
 * car to be owned, while the daily pair depends on two saved flags alone.
 */
#include "vehicles/garage/GarageUnlockCheck.h"

#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "shell/data/Main.h"
#include "vehicles/garage/Garage.h"

namespace game {

namespace {

void Show(engine::Ref<engine::GameObject>& dot, bool show) {
    if (dot) dot->SetActive(show);
}

template <class Record>
bool AnyAffordable(const std::vector<std::shared_ptr<Record>>& records, int coins) {
    for (const auto& r : records)
        if (r && !r->isunlcok() && r->money() <= coins) return true;
    return false;
}

}  // namespace

void GarageUnlockCheck::Update() {
    // A negative timer stops the polling, because the refresh that sets it again is then out of
    // reach; freshInterval must therefore not be negative.
    if (freshLeftTime < 0.0f) return;
    freshLeftTime -= engine::Time::deltaTime();
    if (freshLeftTime <= 0.0f) FreshState();
}

void GarageUnlockCheck::FreshState() {
    freshLeftTime = freshInterval;
    userData = Main::Sington()->GetUserData();
    preCoinCount = userData->money();
    preCarData = targetGarage ? targetGarage->GetNowCar() : nullptr;
    // A car here also proves that targetGarage is set, which the car list below relies on. Without
    // one, these four dots keep their last state.
    if (preCarData) {
        const bool owned = preCarData->isunlcok();
        Show(paintUnlockAvailable, owned && CheckItemUnlock(preCarData->paint_list, preCoinCount));
        Show(tyreUnlockAvailable, owned && CheckItemUnlock(preCarData->wheel_list, preCoinCount));
        Show(upgradeAvailable, owned && CheckUpgrade(*preCarData, preCoinCount));
        Show(carUnlockAvailable, CheckCarUnlock(targetGarage->cars, preCoinCount));
    }
    isShowDailyRed();
}

bool GarageUnlockCheck::CheckItemUnlock(const std::vector<std::shared_ptr<VexItemData>>& items, int coins) {
    return AnyAffordable(items, coins);
}

bool GarageUnlockCheck::CheckCarUnlock(const std::vector<std::shared_ptr<VexCarData>>& cars, int coins) {
    return AnyAffordable(cars, coins);
}

bool GarageUnlockCheck::CheckUpgrade(const VexCarData& car, int coins) {
    return car.nowLevel() != 5 && coins >= car.upDateMoney();
}

bool GarageUnlockCheck::isDailyGetAllReward() {
    return engine::Prefs::GetInt("HasGotReward", 0) == 1 && engine::Prefs::GetInt("HasGotADsReward", 0) == 1;
}

void GarageUnlockCheck::isShowDailyRed() {
    const bool show = !isDailyGetAllReward();
    Show(dailyRed1, show);
    Show(dailyRed2, show);
}

}  // namespace game
