/*
 * Exercises an offer that unlocks a whole list of cars in one purchase, the jump from its price
 * panel to the shop, and a staggered icon animation. The fixture ties one offer to a panel priced
 * at 5000 and hands it a garage of car1 to car7. A purchase then runs from the panel through the
 * offer to the car records, the notification center and the garage's page refresh. The data tables
 * are reached through a static pointer, which the fixture sets before it loads a car and clears on
 * teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/NotificationCenter.h"
#include "shell/data/Main.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexDataManager.h"
#include "tests/services/AdsWorld.h"
#include "ui/WidgetManager.h"
#include "vehicles/unlock/UnlockAllItems_Cars.h"
#include "vehicles/unlock/UnlockAnimate.h"

namespace game::ads_test {
namespace {

// Records the notifications a test listens for, in order.
struct Listener : engine::Behaviour {
    // Borrowed from the test, which must set it before the first notification arrives, since both
    // handlers write through it.
    std::vector<std::string>* heard = nullptr;
    void Sold() { heard->push_back("CarsSold"); }
    void PurchaseRewardEvent() { heard->push_back("PurchaseRewardEvent"); }
};

// A garage with the shipped cars, counting its page refreshes.
struct TestGarage : engine::Behaviour, ICarGarage {
    std::vector<std::shared_ptr<VexCarData>> cars;
    // A count rather than a flag, so a test can tell one refresh from two when two offers share
    // the garage.
    int refreshes = 0;
    std::vector<std::shared_ptr<VexCarData>> GarageCars() const override { return cars; }
    void FreashPage() override { ++refreshes; }
};

class UnlockAll : public AdsWorld {
protected:
    UnlockAll() {
        // Has to come before the loop at the end of this constructor, which already loads car
        // records.
        VexDataManager::SetCurrent(&tables);
        VexDataExtensions::initDataFlag = true;
        auto& types = world.engine().types();
        // A notification finds its handler by the registered name: "CarsSold" leads to Sold(), so
        // the text and the C++ name may differ.
        types.Type<Listener>("UnlockAllListener")
            .Base<engine::Behaviour>()
            .Method("CarsSold", &Listener::Sold)
            .Method("PurchaseRewardEvent", &Listener::PurchaseRewardEvent);
        offer = world.Create("UnlockAllCars")->AddComponent<UnlockAllItems_Cars>();
        offer->unlockTypePanel = world.Create("Panel")->AddComponent<UnlockTypePanel>();
        offer->unlockTypePanel->coin = 5000;
        offer->unlockSuccessMessages = {"CarsSold"};
        garage = world.Create("Garage")->AddComponent<TestGarage>();
        for (int i = 1; i <= 7; ++i) garage->cars.push_back(Car(i));
    }
    ~UnlockAll() override {
        // The member tables are destroyed only after this body ends, so the static pointer is
        // dropped while its target still exists.
        VexDataManager::SetCurrent(nullptr);
        VexDataExtensions::initDataFlag = true;
    }
    // Builds the record key from the number, so 3 asks for "car3". The purchase test calls it
    // again afterwards to read the state through a new lookup.
    static std::shared_ptr<VexCarData> Car(int n) {
        return VexDataExtensions::TryGetCustom<VexCarData>("car" + std::to_string(n));
    }

    VexDataManager tables;
    UnlockAllItems_Cars* offer = nullptr;
    TestGarage* garage = nullptr;
};

TEST_F(UnlockAll, TheOfferHidesOnAnEmptyOrAllUnlockedList) {
    offer->SetDatas({});
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    // Hiding is not final: a list that still holds locked cars brings the same offer back.
    offer->SetGarage(garage);
    EXPECT_TRUE(offer->gameObject()->activeSelf()) << "the shipped cars are mostly locked";

    auto owned = Car(1);
    // Guards the premise that car1 ships unlocked; with a locked car the next check would prove
    // nothing.
    ASSERT_TRUE(owned->isunlcok());
    offer->SetDatas({owned});
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(UnlockAll, BuyingEveryCarSetsEachFlagPostsTheNamesInOrderAndRefreshesTheGarage) {
    std::vector<std::string> heard;
    auto* listener = world.Create("Listener")->AddComponent<Listener>();
    listener->heard = &heard;
    auto& center = engine::NotificationCenter::Default();
    center.AddObserver(listener, "CarsSold");
    center.AddObserver(listener, "PurchaseRewardEvent");
    // A second offer of the scene follows the first one through "PurchaseRewardEvent".
    auto* other = world.Create("OtherOffer")->AddComponent<UnlockAllItems_Cars>();
    offer->SetGarage(garage);
    other->SetGarage(garage);
    world.Step();

    Main::Sington()->GetUserData()->set_money(5000);
    // Price and balance are both 5000, so the purchase succeeds and leaves exactly 0.
    offer->unlockTypePanel->UnLockByCashBuy();

    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Car(i)->isunlcok()) << "car" << i << " is saved unlocked";
    // Comparing the whole vector checks the order and also that neither name was posted twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"CarsSold", "PurchaseRewardEvent"}));
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    // Both offers hold this garage, yet the purchase refreshes it once in total.
    EXPECT_EQ(garage->refreshes, 1);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), 0);
}

TEST_F(UnlockAll, GoShopWithTheShopOnTheStackClosesTheTopOnly) {
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->set_tag("Parent");
    auto* stack = world.Create("WidgetManager")->AddComponent<Tessaly::Widget::WidgetManager>();
    using Tessaly::Widget::WidgetName;
    stack->Push(WidgetName::ShopPanle, true, false, false, false, true);
    stack->Push(WidgetName::LevelPanel, true, true, false, false, true);
    ASSERT_EQ(stack->nowStackSize(), 2);

    // The shop lies under the level panel, so closing the top one takes the stack from 2 to 1 and
    // uncovers it.
    offer->unlockTypePanel->GoShop();
    EXPECT_EQ(stack->nowStackSize(), 1);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::ShopPanle));

    stack->Pop(false);
    stack->Push(WidgetName::LevelPanel, true, false, false, false, true);
    offer->unlockTypePanel->GoShop();
    EXPECT_EQ(stack->nowStackSize(), 1);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::ShopPanle)) << "another panel gives way to the shop";
}

TEST_F(UnlockAll, TheMapCardPopSpringsBothIconsBackToTheirSize) {
    auto* pop = world.Create("Pop")->AddComponent<UnlockAnimate>();
    engine::Transform* icon0 = world.Create("Icon0")->transform();
    engine::Transform* icon1 = world.Create("Icon1")->transform();
    // Icon 0 starts at 2 and icon 1 stays at 1, which tells a return to each icon's own size from
    // a reset to 1.
    icon0->set_localScale({2, 2, 2});
    pop->list = {icon0, icon1};
    world.Step();

    pop->shake();
    world.Step();
    EXPECT_LT(icon1->localScale().x, 0.9f) << "icon 1 pops first, from half its size";
    EXPECT_FLOAT_EQ(icon0->localScale().x, 2.0f);
    world.Advance(0.1);
    EXPECT_LT(icon0->localScale().x, 2.0f) << "icon 0 a tenth of a second later";
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(icon0->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(icon1->localScale().x, 1.0f);
}

}  // namespace
}  // namespace game::ads_test
