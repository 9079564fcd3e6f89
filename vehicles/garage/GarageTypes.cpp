/*
 * Enters the garage's classes in the type registry, each with its base and with its fields and
 * methods paired with string names. RegisterGarageTypes is the entry point and hands one registry
 * to three helpers in turn. The strings matter at run time, because the screen code starts methods
 * by name, such as the "FreashCoin" repeat in Coins and the delayed "hideAnimoney" in Garage. The
 * compiler does not compare a string with the member beside it, so a renamed or added member has
 * to be carried over here by hand.
 */
#include "vehicles/garage/GarageTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "vehicles/garage/Coins.h"
#include "vehicles/garage/Garage.h"
#include "vehicles/garage/GarageButtonStateCtrl.h"
#include "vehicles/garage/GaragePlaneControl.h"
#include "vehicles/garage/GarageUnlockCheck.h"
#include "vehicles/garage/ItemBuyButton.h"
#include "vehicles/garage/ItemListCtrl.h"
#include "vehicles/garage/Shop.h"
#include "vehicles/garage/UnLockItem.h"

namespace game {

namespace {

// FreashCoin and FreashCoins differ by one letter but are not interchangeable: the first is the
// timed redraw, the second the notification handler that also sets newCash. CountUp and Show are
// private to Coins, so their addresses cannot be taken here. Values given to oldCash and newCash
// do not last, since Start overwrites both, while timer is only read.
void RegisterCoinsAndShop(engine::TypeRegistry& reg) {
    reg.Type<Coins>("Coins")
        .Base<engine::Behaviour>()
        .Field("text", &Coins::text)
        .Field("timer", &Coins::timer)
        .Field("oldCash", &Coins::oldCash)
        .Field("newCash", &Coins::newCash)
        .Method("FreashCoins", &Coins::FreashCoins)
        .Method("FreashCoin", &Coins::FreashCoin)
        .Method("OnShop", &Coins::OnShop)
        .Method("addCashAni", &Coins::addCashAni);
    reg.Type<Shop>("Shop")
        .Base<engine::Behaviour>()
        .Field("watchADBtn", &Shop::watchADBtn)
        .Field("invalidMask", &Shop::invalidMask)
        .Field("coinShow", &Shop::coinShow)
        .Method("Back", &Shop::Back)
        .Method("closeShop", &Shop::closeShop)
        .Method("GainCoin", &Shop::GainCoin)
        .Method("RefreshWatch", &Shop::RefreshWatch)
        .Method("WatchBtn", &Shop::WatchBtn);
}

void RegisterItems(engine::TypeRegistry& reg) {
    using B = ItemBuyButton;
    // These numbers are written out by hand and have to agree with the values of ItemType itself;
    // nothing here checks that they do.
    reg.Enum<B::ItemType>("ItemBuyButton.ItemType", {{"wheel", 0}, {"paint", 1}, {"board", 2}, {"car", 3}});
    reg.Type<B>("ItemBuyButton")
        .Base<engine::Behaviour>()
        .Field("paintColor", &B::paintColor)
        .Field("button", &B::button)
        .Field("carlock", &B::carlock)
        .Field("carNum", &B::carNum)
        .Field("needmoney", &B::needmoney)
        .Field("type", &B::type)
        .Field("watchAdOption", &B::watchAdOption)
        .Field("newImage", &B::newImage)
        .Method("OnClick", &B::OnClick)
        .Method("setSelect", &B::setSelect)
        .Method("setUnSelect", &B::setUnSelect)
        .Method("ShowWatchAdOptionDialog", &B::ShowWatchAdOptionDialog)
        .Method("BuyYes", &B::BuyYes)
        .Method("UnlockItemSuccess", &B::UnlockItemSuccess)
        .Method("GoShop", &B::GoShop);
    reg.Type<ItemListCtrl>("ItemListCtrl")
        .Base<engine::Behaviour>()
        .Field("plane", &ItemListCtrl::plane)
        .Field("copyobj", &ItemListCtrl::copyobj)
        .Field("startcount", &ItemListCtrl::startcount)
        .Field("addCount", &ItemListCtrl::addCount);
    // The base is SDKComponent, as for Garage, and not engine::Behaviour directly. It has to be a
    // class that UnLockItem really derives from.
    reg.Type<UnLockItem>("UnLockItem")
        .Base<SDKComponent>()
        .Field("crash", &UnLockItem::crash)
        .Field("adImage", &UnLockItem::adImage)
        .Field("havead", &UnLockItem::havead)
        .Field("noad", &UnLockItem::noad)
        .Method("ReceiveData", &UnLockItem::ReceiveData)
        .Method("UnlockByCash", &UnLockItem::UnlockByCash)
        .Method("OnWatchAd", &UnLockItem::OnWatchAd)
        .Method("GoShop", &UnLockItem::GoShop);
    using U = GarageUnlockCheck;
    // The string follows the member's own spelling, FreshState, which differs from the "Freash"
    // names used in Coins and Garage.
    reg.Type<U>("GarageUnlockCheck")
        .Base<engine::Behaviour>()
        .Field("targetGarage", &U::targetGarage)
        .Field("paintUnlockAvailable", &U::paintUnlockAvailable)
        .Field("tyreUnlockAvailable", &U::tyreUnlockAvailable)
        .Field("upgradeAvailable", &U::upgradeAvailable)
        .Field("carUnlockAvailable", &U::carUnlockAvailable)
        .Field("dailyRed1", &U::dailyRed1)
        .Field("dailyRed2", &U::dailyRed2)
        .Field("freshInterval", &U::freshInterval)
        .Field("freshLeftTime", &U::freshLeftTime)
        .Field("preCoinCount", &U::preCoinCount)
        .Method("FreshState", &U::FreshState);
}

void RegisterScreen(engine::TypeRegistry& reg) {
    using G = Garage;
    // cars and carShows have no entry: Garage builds them itself in Start by appending. A value
    // given to nowCar lasts only if the stored car key matches none of the loaded cars. The
    // strings for FreashPage, ChangeColor, ChangeWheel, ChangeBoard and ChangeCar are also the
    // notification names Start subscribes to, so they cannot be changed here alone.
    reg.Type<G>("Garage")
        .Base<SDKComponent>()
        .Field("nowCar", &G::nowCar)
        .Field("fruitbar", &G::fruitbar)
        .Field("busSpace", &G::busSpace)
        .Field("paints", &G::paints)
        .Field("wheels", &G::wheels)
        .Field("borads", &G::borads)
        .Field("carshowlist", &G::carshowlist)
        .Field("speedLevel", &G::speedLevel)
        .Field("speedMaxLevel", &G::speedMaxLevel)
        .Field("handlLevel", &G::handlLevel)
        .Field("handlMaxLevel", &G::handlMaxLevel)
        .Field("LevelFill", &G::LevelFill)
        .Field("upDateNeedMoney", &G::upDateNeedMoney)
        .Field("isnowPageLock", &G::isnowPageLock)
        .Field("animoney", &G::animoney)
        .Field("UnlockAllCarItem", &G::UnlockAllCarItem)
        .Field("UnlockTypePanel", &G::UnlockTypePanel)
        .Field("dailyButton", &G::dailyButton)
        .Method("FreashPage", &G::FreashPage)
        .Method("ChangeItemData", &G::ChangeItemData)
        .Method("OnLeft", &G::OnLeft)
        .Method("OnRight", &G::OnRight)
        .Method("carsClick", &G::carsClick)
        .Method("PaintClick", &G::PaintClick)
        .Method("WheelClick", &G::WheelClick)
        .Method("UpagradeClick", &G::UpagradeClick)
        .Method("OnClickUpdate", &G::OnClickUpdate)
        .Method("UpgradeYes", &G::UpgradeYes)
        .Method("BuyCar", &G::BuyCar)
        .Method("BuyCarYes", &G::BuyCarYes)
        .Method("UnlockNowVehicle", &G::UnlockNowVehicle)
        .Method("OnClickWatchAdUnlockItem", &G::OnClickWatchAdUnlockItem)
        .Method("OnAdNoAvailable", &G::OnAdNoAvailable)
        .Method("Play", &G::Play)
        .Method("OnBack", &G::OnBack)
        .Method("GainCount", &G::GainCount)
        .Method("hideAnimoney", &G::hideAnimoney)
        .Method("GoShop", &G::GoShop)
        .Method("ChangeColor", &G::ChangeColor)
        .Method("ChangeWheel", &G::ChangeWheel)
        .Method("ChangeBoard", &G::ChangeBoard)
        .Method("ChangeCar", &G::ChangeCar);
    // ShowTab calls SetActive and SetNoActive directly on the component it finds, so switching
    // tabs does not go through these two names.
    reg.Type<GarageButtonStateCtrl>("GarageButtonStateCtrl")
        .Base<engine::Behaviour>()
        .Field("bg", &GarageButtonStateCtrl::bg)
        .Field("activeBg", &GarageButtonStateCtrl::activeBg)
        .Field("noActiveBg", &GarageButtonStateCtrl::noActiveBg)
        .Method("SetActive", &GarageButtonStateCtrl::SetActive)
        .Method("SetNoActive", &GarageButtonStateCtrl::SetNoActive);
    using P = GaragePlaneControl;
    // Update writes preIndex and inAction, and Start writes showDirection when both points are
    // set, so values given to these three are replaced. The speeds, the threshold and
    // keepRotationInMoveAction are only read by the control and keep what they are given.
    reg.Type<P>("GaragePlaneControl")
        .Base<engine::Behaviour>()
        .Field("targetGarage", &P::targetGarage)
        .Field("preIndex", &P::preIndex)
        .Field("planeRoot", &P::planeRoot)
        .Field("rotationSpeed", &P::rotationSpeed)
        .Field("keepRotationInMoveAction", &P::keepRotationInMoveAction)
        .Field("inAction", &P::inAction)
        .Field("showPosition", &P::showPosition)
        .Field("hidePosition", &P::hidePosition)
        .Field("showDirection", &P::showDirection)
        .Field("distanceThreshold", &P::distanceThreshold)
        .Field("moveActionSpeed", &P::moveActionSpeed);
}

}  // namespace

// The helpers cover separate sets of classes, so no type is entered twice. A new garage class
// belongs in just one of them.
void RegisterGarageTypes(engine::TypeRegistry& registry) {
    RegisterCoinsAndShop(registry);
    RegisterItems(registry);
    RegisterScreen(registry);
}

}  // namespace game
