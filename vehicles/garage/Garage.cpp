/*
 * Drives the garage screen from two parallel lists, cars and carShows, with nowCar as the index
 * into both. Start fills them, draws the page, opens the first tab and only then subscribes to
 * notifications. Stepping, buying, upgrading and unlocking change nowCar or the car's record and
 * then call FreashPage, which redraws the page from that state. Paint, wheel and board choices
 * skip the full redraw and post "FreashPartyBusSurface" instead.
 */
#include "vehicles/garage/Garage.h"

#include <array>

#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/WatchAdToUnlockItem.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "shell/scenes/ChangeScene.h"
#include "ui/WidgetManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/menus/PanelToggle.h"
#include "ui/named/UITween.h"
#include "vehicles/garage/GarageButtonStateCtrl.h"
#include "vehicles/garage/ItemBuyButton.h"

namespace game {

namespace {

// Names a tab's banner tween and its button object. A tab's position in kTabs is the index that
// ShowTab takes.
struct Tab {
    const char* tween;
    const char* button;
};
constexpr std::array<Tab, 4> kTabs = {{{"CarBanner", "CarsButton"},
                                       {"PaintBanner", "PaintButton"},
                                       {"WheelBanner", "WheelButton"},
                                       {"UpgradeBanner", "UpgradeButton"}}};

void Post(engine::Object* sender, const char* name) { engine::NotificationCenter::Default().PostNotification(sender, name); }

void Fill(engine::Ref<engine::Image>& image, float amount) {
    if (image) image->set_fillAmount(amount);
}

// Gives null when the sender is not an ItemBuyButton, so the handlers test the result before
// reading the button's data.
ItemBuyButton* ButtonOf(const engine::Notification& note) { return dynamic_cast<ItemBuyButton*>(note.sender.get()); }

}  // namespace

void Garage::Start() {
    LoadCars();
    FreashPage();
    carsClick();
    auto& center = engine::NotificationCenter::Default();
    // Each notification bears the name of the method that handles it, so the method, this string
    // and its registration have to change together.
    for (const char* name : {"ChangeColor", "ChangeWheel", "ChangeBoard", "ChangeCar", "FreashPage"})
        center.AddObserver(this, name);
}

// Appends to both lists without clearing them, so it must run once. Every car adds one entry to
// carShows, even an empty one, which keeps the two lists the same length. When the stored key
// matches no car, nowCar keeps the value it had.
void Garage::LoadCars() {
    Main* main = Main::Sington();
    const std::string& chosen = main->GetUserData()->nowcar();
    if (const std::vector<std::string>* keys = main->GetKeysBySchema("Car"))
        for (const auto& key : *keys) cars.push_back(TryGetRecord<VexCarData>(main->GetGameDate(), key).record);
    for (size_t i = 0; i < cars.size(); ++i) {
        const std::string path = "ShowBus/" + cars[i]->toshow();
        const auto* original = engine::Resources::Load<engine::ObjectTemplate>(path);
        engine::GameObject* model = original ? engine::Instantiate(original, busSpace ? busSpace.get() : nullptr) : nullptr;
        // A missing model leaves its place on the stand empty; the screen goes on without it.
        if (!model) engine::Debug::LogError("Garage: no show model \"" + path + "\"", this);
        carShows.emplace_back(model);
        if (cars[i]->Key == chosen) nowCar = static_cast<int>(i);
    }
}

// Null for an index outside the list, such as nowCar 0 with no cars loaded, so callers test the
// result first.
std::shared_ptr<VexCarData> Garage::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[static_cast<size_t>(nowCar)];
}

void Garage::FreashPage() {
    std::shared_ptr<VexCarData> car = GetNowCar();
    if (!car) {
        engine::Debug::LogError("Garage: there is no car to show", this);
        return;
    }
    if (UnlockAllCarItem) UnlockAllCarItem->SetGarage(this);
    if (UnlockTypePanel) {
        // The callback carries a Ref and tests it when it runs, instead of relying on a bare
        // pointer to the garage still being good by then.
        engine::Ref<Garage> self(this);
        UnlockTypePanel->SetUnlockData(*car, UnlockAction<>(this, "UnlockNowVehicle", [self] {
                                           if (self) self->UnlockNowVehicle();
                                       }));
    }
    for (auto& model : carShows)
        if (model) model->SetActive(false);
    // GetNowCar has already checked nowCar against cars, and carShows has the same length, so the
    // index holds here too. The entry itself can still be empty.
    if (auto& shown = carShows[static_cast<size_t>(nowCar)]) shown->SetActive(true);
    // Every model takes a locked item's preview; a new page shows each car's own look again.
    Post(this, "FreashPartyBusSurface");

    if (!car->isunlcok()) {
        // isnowPageLock remembers whether the overlay is up, so its tween runs only on a change.
        // Going from one locked car to another leaves the overlay alone but still posts the camera
        // reset.
        if (!isnowPageLock) {
            UITween::ShowTween("CarLock");
            isnowPageLock = true;
        }
        Post(this, "ResetCamera");
    } else if (isnowPageLock) {
        UITween::HideTween("CarLock");
        isnowPageLock = false;
    }

    // The rows are rebuilt below, so an item offered from the old rows is withdrawn with them.
    UITween::HideTween("UnLockItem");
    if (paints) paints->CreatList(car->paint_list);
    if (wheels) wheels->CreatList(car->wheel_list);
    if (borads) borads->CreatList(car->borad_list);
    // The position goes in counted from 1, like the numbers ChangeCar receives: index 0 is passed
    // as 1.
    if (carshowlist) carshowlist->CreatList(cars, nowCar + 1);

    if (upDateNeedMoney) upDateNeedMoney->text = std::to_string(car->upDateMoney());
    // Upgrades are for owned cars only: the lock overlay does not cover the upgrade tab.
    if (!car->isunlcok() || car->nowLevel() > 4) UITween::HideTween("UpgradeButton");
    else UITween::ShowTween("UpgradeButton");
    RefreshBars(*car);
    if (fruitbar) fruitbar->FreashIcon(*car);
}

// Fills are fractions of fixed scales: 35 for speed, 30 for handl, 5 for the level. The max bars
// assume level 5, the level from which FreashPage hides the upgrade button. With speed 15,
// speedAdd 2 and level 3, the speed bar is (15 + 6) / 35 = 0.6 and its max bar 25 / 35, about
// 0.71.
void Garage::RefreshBars(const VexCarData& car) {
    const auto level = static_cast<float>(car.nowLevel());
    Fill(speedLevel, (car.speed() + car.speedAdd() * level) / 35.0f);
    Fill(speedMaxLevel, (car.speed() + car.speedAdd() * 5.0f) / 35.0f);
    Fill(handlLevel, (car.handl() + car.handlAdd() * level) / 30.0f);
    Fill(handlMaxLevel, (car.handl() + car.handlAdd() * 5.0f) / 30.0f);
    Fill(LevelFill, level / 5.0f);
}

// Stops at the first car instead of wrapping round. The page is redrawn even when nowCar stays
// where it was.
void Garage::OnLeft() {
    if (nowCar > 0) --nowCar;
    FreashPage();
}

void Garage::OnRight() {
    // With three cars nowCar stops at 2.
    if (nowCar + 1 < static_cast<int>(cars.size())) ++nowCar;
    FreashPage();
}

void Garage::ShowTab(size_t open) {
    for (size_t i = 0; i < kTabs.size(); ++i) {
        if (i == open) UITween::ShowTween(kTabs[i].tween);
        else UITween::HideTween(kTabs[i].tween);
    }
    // An offer made from one tab's row would otherwise stay open over the next tab.
    UITween::HideTween("UnLockItem");
    for (size_t i = 0; i < kTabs.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Find(kTabs[i].button);
        auto* state = go ? go->GetComponent<GarageButtonStateCtrl>() : nullptr;
        // A button that is not found, or has no state component, is skipped and the other tabs are
        // still updated.
        if (!state) continue;
        if (i == open) state->SetActive();
        else state->SetNoActive();
    }
}

void Garage::carsClick() { ShowTab(0); }
void Garage::PaintClick() { ShowTab(1); }
void Garage::WheelClick() { ShowTab(2); }
void Garage::UpagradeClick() { ShowTab(3); }

void Garage::ShowNotEnoughCoins() {
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
}

void Garage::OnClickUpdate() { UpgradeYes(); }

// Does nothing for a car that is not owned. A balance equal to the price is enough and leaves 0.
void Garage::UpgradeYes() {
    std::shared_ptr<VexCarData> car = GetNowCar();
    if (!car || !car->isunlcok()) return;
    auto user = Main::Sington()->GetUserData();
    if (user->money() < car->upDateMoney()) {
        ShowNotEnoughCoins();
        return;
    }
    // The price is widened to 64 bits before the minus sign is applied, so the negation itself
    // cannot overflow.
    user->set_money(CoinMath::Add(user->money(), -int64_t{car->upDateMoney()}));
    car->set_nowLevel(car->nowLevel() + 1);
    // Comes after both writes, so that the price, the bars and the button are drawn for the new
    // level.
    FreashPage();
    engine::AudioManager::PlaySound("upgrade", 1.0f);
}

void Garage::BuyCar() { BuyCarYes(); }

void Garage::BuyCarYes() {
    std::shared_ptr<VexCarData> car = GetNowCar();
    // An owned car is never paid for again, however often its button is tapped.
    if (!car || car->isunlcok()) return;
    auto user = Main::Sington()->GetUserData();
    if (user->money() < car->money()) {
        ShowNotEnoughCoins();
        return;
    }
    // The balance and the unlock are written in the same frame, so the store commits both
    // or neither.
    user->set_money(CoinMath::Add(user->money(), -int64_t{car->money()}));
    // Has to be set before FreashPage, which takes the lock overlay away only from a car already
    // marked as unlocked.
    car->set_isunlcok(true);
    FreashPage();
    engine::AudioManager::PlaySound("Buy", 1.0f);
}

// Unlocks the shown car without touching the balance. A repeat call on an owned car only sets the
// same flag again and redraws.
void Garage::Unlock(bool withSound) {
    std::shared_ptr<VexCarData> car = GetNowCar();
    if (!car) return;
    car->set_isunlcok(true);
    FreashPage();
    if (withSound) engine::AudioManager::PlaySound("Buy", 1.0f);
}

void Garage::UnlockNowVehicle() { Unlock(true); }
void Garage::OnClickWatchAdUnlockItem() { Unlock(false); }

void Garage::OnAdNoAvailable() { InfoWindowsCtrl::AddInfo(gameObject(), WatchAdToUnlockItem::noAdsAvailable, "", true, ""); }

// The shown car is stored here and not while stepping, so browsing leaves the stored choice alone.
// LoadCars matches this key to pick the car shown first.
void Garage::Play() {
    Post(this, "ChangeAllToOff");
    if (std::shared_ptr<VexCarData> car = GetNowCar()) Main::Sington()->GetUserData()->set_nowcar(car->Key);
    TogglePanel(Tessaly::Widget::WidgetName::LevelPanel);
}

void Garage::OnBack() {
    auto* stack = Tessaly::Widget::WidgetManager::Instance();
    // With no widget stack, or an empty one, back leaves for the "Cover" scene. Otherwise the
    // stack takes the step and the scene stays.
    if (!stack || stack->nowStackSize() == 0) {
        ChangeScene::StartChange("Cover", 2.0f);
        return;
    }
    if (dailyButton) dailyButton->ChangeToOff();
    stack->HideLastOne(true);
}

void Garage::GainCount(int amount) {
    if (animoney) animoney->SetActive(true);
    UITween::ShowTween("animoney");
    auto user = Main::Sington()->GetUserData();
    user->set_money(CoinMath::Add(user->money(), amount));
    engine::AudioManager::PlaySound("Buy", 1.0f);
    // hideAnimoney is reached through this string, so renaming the method means changing it here
    // and in the registration.
    Invoke("hideAnimoney", 1.3f);
}

void Garage::hideAnimoney() {
    UITween::HideTween("animoney");
    if (animoney) animoney->SetActive(false);
}

void Garage::GoShop() { TogglePanel(Tessaly::Widget::WidgetName::ShopPanle); }

void Garage::ChangeColor(const engine::Notification& note) {
    ItemBuyButton* button = ButtonOf(note);
    std::shared_ptr<VexCarData> car = GetNowCar();
    if (!button || !button->data || !car) {
        engine::Debug::LogError("Garage: a paint choice came without a paint", this);
        return;
    }
    // Stored before the notification goes out, so that a listener drawing from the record finds
    // the new paint.
    car->set_nowpaint(button->data);
    Post(this, "FreashPartyBusSurface");
    engine::AudioManager::PlaySound("Paint", 1.0f);
}

void Garage::ChangeWheel(const engine::Notification& note) {
    ItemBuyButton* button = ButtonOf(note);
    std::shared_ptr<VexCarData> car = GetNowCar();
    if (!button || !button->data || !car) {
        engine::Debug::LogError("Garage: a wheel choice came without a wheel", this);
        return;
    }
    car->set_nowwheel(button->data);
    Post(this, "FreashPartyBusSurface");
    engine::AudioManager::PlaySound("WheelUpdate", 1.0f);
}

void Garage::ChangeBoard(const engine::Notification&) {
    // Side rails are shown, never stored in the car record.
    Post(this, "FreashPartyBusSurface");
    engine::AudioManager::PlaySound("WheelUpdate", 1.0f);
}

// The number read from the chosen car's toshow counts from 1: number 3 shows index 2, and in a
// garage of three cars number 4 is refused. On a refusal nowCar is left untouched.
void Garage::ChangeCar(const engine::Notification& note) {
    ItemBuyButton* button = ButtonOf(note);
    int number = 0;
    if (!button || !button->cdata || !ItemBuyButton::TryCarNumber(button->cdata->toshow(), number) ||
        number > static_cast<int>(cars.size())) {
        engine::Debug::LogError("Garage: a car choice names no car of the garage; the shown car stays", this);
        return;
    }
    nowCar = number - 1;
    FreashPage();
}

}  // namespace game
