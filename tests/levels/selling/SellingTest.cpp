#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <algorithm>

#include "levels/parking/EasyParkTrigger.h"
#include "levels/selling/GoodItem.h"
#include "levels/selling/GoodTriger.h"
#include "levels/selling/SellGoodMission.h"
#include "levels/selling/SellGoodsUICtrl.h"
#include "levels/selling/SellLevelMission.h"
#include "levels/selling/SellMissionChanger.h"
#include "platform/core/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "tests/levels/LevelWorld.h"
#include "ui/named/UITween.h"

namespace game::levels_test {
namespace {

// Hears what the customers, the cargo area and the sell buttons tell the level.
class SellEar : public engine::Behaviour {
public:
    std::vector<std::string> heard;  // "name sender"
    bool customerServedWhenSold = false;
    engine::Ref<SellGoodMission> customer;
    void Hear(const engine::Notification& n) {
        auto* from = dynamic_cast<engine::Component*>(n.sender.get());
        heard.push_back(n.name + " " + (from ? from->gameObject()->name() : "-"));
    }
    void ParkComplete(const engine::Notification& n) { Hear(n); }
    void GoodsOver(const engine::Notification& n) { Hear(n); }
    void DetectMoney(const engine::Notification& n) { Hear(n); }
    void SellOK(const engine::Notification& n) {
        Hear(n);
        customerServedWhenSold = customer && customer->isOver;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

class Selling : public LevelWorld {
protected:
    Selling() {
        world.engine().types()
            .Type<SellEar>("LevelsTest.SellEar")
            .Base<engine::Behaviour>()
            .Method("ParkComplete", &SellEar::ParkComplete)
            .Method("GoodsOver", &SellEar::GoodsOver)
            .Method("DetectMoney", &SellEar::DetectMoney)
            .Method("SellOK", &SellEar::SellOK);
        ear = world.Create("Ear")->AddComponent<SellEar>();
        for (const char* name : {"ParkComplete", "GoodsOver", "DetectMoney", "SellOK"})
            engine::NotificationCenter::Default().AddObserver(ear, name);
    }

    // A selling level with one marker per entry, built into customers on its first frames.
    SellLevelMission* Level(const std::vector<int>& markers) {
        engine::GameObject* root = world.Create("SellLevel");
        auto* level = root->AddComponent<SellLevelMission>();
        for (size_t i = 0; i < markers.size(); ++i) {
            auto* m = world.Create("Marker" + std::to_string(i));
            m->AddComponent<SellMissionChanger>()->good = markers[i];
            m->transform()->SetParent(root->transform(), false);
            m->transform()->set_localPosition({4.5f, 0, 20.0f * static_cast<float>(i)});
            m->transform()->set_localEulerAngles({0, -90, 0});
        }
        world.Step(2);
        return level;
    }
    // A car's parking cube, the collider customers and their stops know the truck by.
    engine::Collider* ParkCube(engine::Vector3 at) {
        engine::GameObject* car = world.Create("Car");
        car->transform()->set_position(at);
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->set_useGravity(false);
        engine::GameObject* cube = world.Create("ParkCube");
        cube->transform()->SetParent(car->transform(), false);
        auto* box = cube->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        return box;
    }
    // The customer with the truck standing at its stop.
    void StopAt(SellGoodMission* customer, engine::Collider* cube) {
        customer->OnTriggerEnter(cube);
        customer->parkTriger->parkOk = true;
        world.Step(1);
    }
    // The shipped truck load on a block standing in for the truck's bed, its goods settled.
    engine::GameObject* Load() {
        engine::GameObject* bed = world.Create("Bed");
        bed->transform()->set_position({0, 0.6f, -1.5f});
        bed->AddComponent<engine::BoxCollider>()->set_size({1.8f, 1.2f, 1.2f});
        engine::GameObject* load = engine::Instantiate(Template("Sell/TruckLoad"));
        load->SetActive(true);
        world.Step(60);
        return load;
    }
    static engine::GameObject* Good(const std::string& key) {
        for (auto* item : engine::GameObject::FindObjectsOfType<GoodItem>())
            if (item->key == key) return item->gameObject();
        return nullptr;
    }
    static SellGoodsUICtrl* Button(engine::GameObject* load, const std::string& key) {
        engine::Transform* t = load->transform()->Find("SellCanvas/Goods/Sell_" + key);
        return t ? t->gameObject()->GetComponent<SellGoodsUICtrl>() : nullptr;
    }

    SellEar* ear = nullptr;
};

TEST(SellingTable, MarkerNumbersMapToTheGoodsCustomersWant) {
    const int table[][2] = {{1, 6}, {2, 7}, {3, 1}, {4, 4}, {5, 2}, {6, 5}, {7, 8}, {8, 9}, {9, 3}, {10, 10}};
    for (const auto& row : table) EXPECT_EQ(SellLevelMission::CustomerGood(row[0], 1), row[1]) << row[0];
    for (int outside : {0, 11, -3}) EXPECT_EQ(SellLevelMission::CustomerGood(outside, 4), 4) << outside;
}

// Markers become customers of the shipped template, the car's point is no customer, a child
// without a marker is skipped with an error, and only the first customer waits.
TEST_F(Selling, MarkersBecomeCustomersAndOnlyTheFirstWaits) {
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("SellLevel");
    auto* level = root->AddComponent<SellLevelMission>();
    engine::GameObject::Create("CarCreatPoint")->transform()->SetParent(root->transform(), false);
    engine::GameObject::Create("Stray")->transform()->SetParent(root->transform(), false);
    for (int good : {3, 10, 42}) {
        auto* m = engine::GameObject::Create("Marker");
        m->AddComponent<SellMissionChanger>()->good = good;
        m->transform()->SetParent(root->transform(), false);
    }
    world.Step(2);
    ASSERT_EQ(level->list.size(), 3u);
    EXPECT_EQ(level->list[0]->good, 1);
    EXPECT_EQ(level->list[1]->good, 10);
    EXPECT_EQ(level->list[2]->good, 1) << "out of range keeps the template's value";
    EXPECT_TRUE(level->list[0]->gameObject()->activeSelf());
    EXPECT_FALSE(level->list[1]->gameObject()->activeSelf());
    EXPECT_NE(root->transform()->Find("CarCreatPoint"), nullptr);
    EXPECT_TRUE(log.Contains("Stray is no customer marker"));
    for (auto& c : level->list) EXPECT_EQ(c->transform()->parent(), root->transform());

    level->ChangeNextMission();
    level->ChangeNextMission();
    EXPECT_TRUE(level->list[2]->gameObject()->activeSelf());
    level->ChangeNextMission();
    level->ChangeNextMission();
    EXPECT_EQ(level->nowIndex, 2) << "after the last the index stays on it";
    EXPECT_EQ(ear->Count("DetectMoney SellLevel"), 2) << "and every further call posts again";
}

TEST_F(Selling, ALevelWithoutCustomersLogsAndWaitsForNone) {
    engine::LogCapture log;
    auto* level = engine::GameObject::Create("SellLevel")->AddComponent<SellLevelMission>();
    world.Step(2);
    EXPECT_TRUE(level->list.empty());
    EXPECT_EQ(level->GetNowMission(), nullptr);
    EXPECT_TRUE(log.Contains("has no customers"));
}

// A customer shows the good it wants and watches the truck come; once the truck stands at
// its stop the stop goes and the level hears of it. Served it smiles and the level waits for
// its own nodes; left unserved it frowns and the next customer comes. Either way it leaves
// only when the truck drives off after that.
TEST_F(Selling, ACustomerWaitsForTheTruckThenLeavesServedOrNot) {
    struct Case {
        bool served;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.served ? "served" : "left unserved");
        SellLevelMission* level = Level({9, 3});
        SellGoodMission* customer = level->list[0].get();
        EXPECT_EQ(customer->goodName, "good3");
        ASSERT_TRUE(customer->peopleThink);
        EXPECT_EQ(customer->peopleThink->sprite, customer->flist[2]) << "the wanted good in the bubble";

        engine::Collider* cube = ParkCube(customer->transform()->position() + engine::Vector3(-4.5f, 0, -6.0f));
        customer->OnTriggerEnter(cube);
        world.Step(1);
        EXPECT_EQ(customer->step, 0);
        engine::Vector3 toCar = cube->transform()->position() - customer->people->transform()->position();
        engine::Vector3 facing = customer->people->transform()->forward();
        EXPECT_GT(facing.x * toCar.x + facing.z * toCar.z, 0.9f * std::hypot(toCar.x, toCar.z)) << "looks at the truck";
        EXPECT_NEAR(customer->people->transform()->up().y, 1.0f, 1e-3f) << "upright";

        StopAt(customer, cube);
        EXPECT_EQ(customer->step, 1);
        EXPECT_FALSE(customer->parkTriger->gameObject()->activeSelf());
        EXPECT_EQ(ear->Count("ParkComplete " + customer->name()), 1);
        customer->OnTriggerExit(cube);
        EXPECT_TRUE(customer->gameObject()->activeSelf()) << "not served yet";
        customer->OnTriggerEnter(cube);

        if (c.served) customer->SetGetGood();
        else customer->SetNoGetGood();
        EXPECT_TRUE(customer->isOver);
        EXPECT_EQ(customer->peopleThink->sprite, c.served ? customer->happyFaceSprite : customer->sadFaceSprite);
        EXPECT_EQ(level->nowIndex, c.served ? 0 : 1);
        EXPECT_EQ(level->list[1]->gameObject()->activeSelf(), !c.served);
        customer->OnTriggerExit(cube);
        EXPECT_FALSE(customer->gameObject()->activeSelf()) << "gone once the truck drives off";

        engine::Object::DestroyImmediate(level->gameObject());
        engine::Object::DestroyImmediate(cube->transform()->parent()->gameObject());
        ear->heard.clear();
    }
}

// Tapped, a sell button throws its good to the customer the truck stands at: up to the top of
// an arc over the middle in 0.3 s, turning upright, then into the customer's hands in 0.2 s,
// where the good is gone, the sale is told and only then the customer is served. The good
// leaving the cargo area on its way raises no warning, and the button itself goes 2 s later.
TEST_F(Selling, ASoldGoodFliesInTwoLegsAndIsToldBeforeTheCustomerIsServed) {
    engine::GameObject* load = Load();
    SellLevelMission* level = Level({9});
    SellGoodMission* customer = level->list[0].get();
    ear->customer = customer;
    GoodTriger* cargo = load->GetComponentInChildren<GoodTriger>();
    ASSERT_NE(cargo, nullptr);
    ASSERT_EQ(cargo->goods.size(), 3u);
    SellGoodsUICtrl* button = Button(load, "good3");
    ASSERT_NE(button, nullptr);

    button->OnBuy();
    EXPECT_TRUE(button->goods) << "nothing is sold before the truck stands at the customer";
    StopAt(customer, ParkCube({0, 0, 0}));
    engine::GameObject* good = Good("good3");
    engine::Vector3 from = good->transform()->position();
    engine::Vector3 to = customer->getTarget->position();
    engine::Vector3 top((from.x + to.x) / 2, (from.y + to.y) / 2 + std::fabs(from.z - to.z) / 2, (from.z + to.z) / 2);
    button->OnBuy();
    EXPECT_FALSE(button->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(good->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_TRUE(good->GetComponent<engine::Rigidbody>()->isKinematic());

    world.Step(18);  // 0.3 s
    EXPECT_LT(engine::Vector3::Distance(good->transform()->position(), top), 0.05f);
    EXPECT_FALSE(cargo->IsInList(good));
    EXPECT_FALSE(UITween::GetIsTweening("YouLoseGoods")) << "a throw is no loss";
    world.Step(6);  // 0.4 s
    EXPECT_EQ(ear->Count("SellOK Sell_good3"), 0);
    world.Step(6);  // 0.5 s
    EXPECT_EQ(ear->Count("SellOK Sell_good3"), 1);
    EXPECT_FALSE(ear->customerServedWhenSold);
    EXPECT_TRUE(customer->isOver);
    EXPECT_EQ(customer->peopleThink->sprite, customer->happyFaceSprite);
    world.Step(1);
    EXPECT_EQ(Good("good3"), nullptr);
    EXPECT_EQ(cargo->goods.size(), 2u);

    world.Step(60 * 2);
    EXPECT_EQ(Button(load, "good3"), nullptr) << "the button of a sold good goes after 2 s";
    EXPECT_NE(Button(load, "good1"), nullptr);
}

// A customer takes one good: a second button tapped while the first good is still in the air
// keeps its good on the truck for the customers further on.
TEST_F(Selling, ACustomerWithAGoodOnItsWayTakesNoSecond) {
    engine::GameObject* load = Load();
    SellLevelMission* level = Level({9, 3});
    SellGoodMission* customer = level->list[0].get();
    StopAt(customer, ParkCube({0, 0, 0}));
    SellGoodsUICtrl* first = Button(load, "good3");
    SellGoodsUICtrl* second = Button(load, "good1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    first->OnBuy();
    world.Step(6);
    second->OnBuy();
    EXPECT_TRUE(second->GetComponent<engine::Image>()->enabled());
    world.Step(60);
    EXPECT_EQ(ear->Count("SellOK Sell_good3"), 1);
    EXPECT_EQ(ear->Count("SellOK Sell_good1"), 0);
    EXPECT_NE(Good("good1"), nullptr);
    EXPECT_TRUE(load->GetComponentInChildren<GoodTriger>()->IsInList(Good("good1")));
}

// Goods that fall off: each one warns, its button waits 2 s before giving up on it (and
// tells the customer's stop it is done), and a truck left empty for more than 4 s is over.
TEST_F(Selling, TheCargoAreaWarnsOfLostGoodsAndGivesUpWhenItStaysEmpty) {
    engine::GameObject* load = Load();
    SellLevelMission* level = Level({9});
    GoodTriger* cargo = load->GetComponentInChildren<GoodTriger>();
    ASSERT_NE(cargo, nullptr);

    engine::GameObject* apple = Good("good1");
    apple->transform()->set_position({5, 0.5f, 5});
    world.Step(1);
    EXPECT_FALSE(cargo->IsInList(apple));
    EXPECT_TRUE(UITween::GetIsTweening("YouLoseGoods"));
    world.Step(60 * 2 - 2);
    EXPECT_NE(Button(load, "good1"), nullptr) << "not yet 2 s out";
    world.Step(3);
    EXPECT_EQ(Button(load, "good1"), nullptr);
    EXPECT_EQ(Good("good1"), nullptr);
    EXPECT_EQ(ear->Count("ParkComplete " + level->list[0]->name()), 1);

    // The other two go; the empty time counts from the last to leave, and a good coming back
    // starts it again.
    engine::GameObject* milk = Good("good3");
    for (const char* key : {"good2", "good3"}) Good(key)->transform()->set_position({-5, 0.5f, 5});
    world.Step(60);
    EXPECT_GT(cargo->noGoodTime, 0.9f);
    milk->transform()->set_position(cargo->transform()->position());
    world.Step(1);
    EXPECT_TRUE(cargo->IsInList(milk));
    EXPECT_EQ(cargo->noGoodTime, 0.0f);
    milk->transform()->set_position({-5, 0.5f, 5});
    world.Step(60 * 4 - 6);
    EXPECT_FALSE(cargo->isOver) << "not yet more than 4 s";
    world.Step(12);
    EXPECT_TRUE(cargo->isOver);
    world.Step(60);
    EXPECT_EQ(ear->Count("GoodsOver CargoArea"), 1);
}

}  // namespace
}  // namespace game::levels_test
