#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/NotificationCenter.h"
#include "services/SDKComponent.h"
#include "shell/data/VexCarData.h"
#include "ui/controls/ButtonWithTwoState.h"
#include "vehicles/garage/IFruitsBar.h"
#include "vehicles/garage/ItemListCtrl.h"
#include "vehicles/unlock/ICarGarage.h"
#include "vehicles/unlock/UnlockAllItems_Cars.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The garage screen: one car on the stand at a time, stepping through the cars, the car's
// bars and item rows, buying cars and upgrades, applying the paint and wheel chosen in the
// rows, and on Play storing the shown car and opening the level panel. All progress lives in
// the records, which save themselves on every change.
class Garage : public SDKComponent, public ICarGarage {
public:
    int nowCar = 0;
    std::vector<std::shared_ptr<VexCarData>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    engine::Ref<IFruitsBar> fruitbar;
    engine::Ref<engine::Transform> busSpace;
    engine::Ref<ItemListCtrl> paints;
    engine::Ref<ItemListCtrl> wheels;
    engine::Ref<ItemListCtrl> borads;
    engine::Ref<ItemListCtrl> carshowlist;
    engine::Ref<engine::Image> speedLevel;
    engine::Ref<engine::Image> speedMaxLevel;
    engine::Ref<engine::Image> handlLevel;
    engine::Ref<engine::Image> handlMaxLevel;
    engine::Ref<engine::Image> LevelFill;
    engine::Ref<engine::Text> upDateNeedMoney;
    bool isnowPageLock = false;
    engine::Ref<engine::GameObject> animoney;
    engine::Ref<game::UnlockAllItems_Cars> UnlockAllCarItem;  // unlocks every car at once
    engine::Ref<game::UnlockTypePanel> UnlockTypePanel;       // the shown car's unlock panel; may be empty
    engine::Ref<ButtonWithTwoState> dailyButton;

    void Start() override;

    void FreashPage() override;
    std::vector<std::shared_ptr<VexCarData>> GarageCars() const override { return cars; }
    std::shared_ptr<VexCarData> GetNowCar() const;
    void ChangeItemData() {}

    void OnLeft();
    void OnRight();
    void carsClick();
    void PaintClick();
    void WheelClick();
    void UpagradeClick();
    void OnClickUpdate();
    void UpgradeYes();
    void BuyCar();
    void BuyCarYes();
    void UnlockNowVehicle();
    void OnClickWatchAdUnlockItem();
    void OnAdNoAvailable();
    void Play();
    void OnBack();
    void GainCount(int amount);
    void hideAnimoney();
    void GoShop();

    void ChangeColor(const engine::Notification& note);
    void ChangeWheel(const engine::Notification& note);
    void ChangeBoard(const engine::Notification& note);
    void ChangeCar(const engine::Notification& note);

private:
    void LoadCars();
    // Opens tab `open` of the four (cars, paint, wheels, upgrade) and closes the others.
    void ShowTab(size_t open);
    void ShowNotEnoughCoins();
    void Unlock(bool withSound);
    void RefreshBars(const VexCarData& car);
};

}  // namespace game
