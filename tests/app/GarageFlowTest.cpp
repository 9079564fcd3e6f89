#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/KillDuringPlay.h"
#include "tests/support/ShippedGame.h"
#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "ui/WidgetManager.h"
#include "vehicles/garage/Garage.h"

namespace game {
namespace {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

// From the menu through the map choice into the garage (each through the loading scene), one
// step right to the second car; the lines after it count from the garage's load.
constexpr const char* kToGarage = "0.3 tapobject Canvas/Play\nscene SceneSelect\n0.3 tapobject Canvas/Next\n";
constexpr const char* kToSecondCar =
    "0.3 tapobject Canvas/Play\nscene SceneSelect\n0.3 tapobject Canvas/Next\nscene Garage\n0.5 tapobject Canvas/Right\n";

// Runs frame by frame until the garage stands on the second car (a scripted purchase comes
// 1.2 s after the garage's load, later than that); nothing after ten seconds.
Garage* RunToSecondCar(GameHost& host) {
    Garage* garage = nullptr;
    for (int i = 0; i < 600 && !(garage && garage->nowCar == 1); ++i) {
        host.Run(1, 1.0 / 60.0);
        garage = engine::GameObject::FindObjectOfType<Garage>();
    }
    return garage && garage->nowCar == 1 ? garage : nullptr;
}

// The shipped game on a fresh data folder, driven by scripted taps as a player would.
class GarageFlow : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptText, const engine::testing::TempFolder* folder = nullptr) {
        std::ofstream(script) << scriptText;
        GameHost::Options o = test_support::ShippedGame(folder ? *folder : data);
        o.startScene = "Cover";
        o.scriptFile = script;
        return o;
    }
    ~GarageFlow() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    static int SavedMoney() { return engine::Prefs::GetInt("UserData_money", -1); }
    static int SavedCar2() { return engine::Prefs::GetInt("car2_isunlcok", -1); }
    engine::testing::TempFolder data;
    std::string script = data / "garage.txt";
    engine::LogCapture log;
};

TEST_F(GarageFlow, ThePlayerBuysTheSecondCarWithTheStartingCoinsAndDrivesIt) {
    int start = 0, price = 0;
    {
        GameHost host(Options(std::string(kToSecondCar) + "1.2 tapobject Canvas/CarLockPanel/UnlockTypePanel/UnlockTypes/CoinUnlock\n"
                                                          "2.0 tapobject Canvas/Play\n"));
        ASSERT_TRUE(host.ok());
        Garage* garage = RunToSecondCar(host);  // in the garage, before the purchase
        ASSERT_NE(garage, nullptr);
        start = Main::Sington()->GetUserData()->money();
        price = garage->cars[1]->money();
        ASSERT_GE(start, price);  // the shipped balance buys one car
        host.Run(160, 1.0 / 60.0);
        EXPECT_EQ(garage->nowCar, 1);
        EXPECT_TRUE(garage->cars[1]->isunlcok());
        EXPECT_EQ(Main::Sington()->GetUserData()->money(), start - price);
        EXPECT_EQ(Main::Sington()->GetUserData()->nowcar(), "car2");
        ASSERT_NE(WidgetManager::Instance(), nullptr);
        EXPECT_NE(WidgetManager::Instance()->GetWidget(WidgetName::LevelPanel), nullptr);
        EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
    }
    GameHost again(Options(kToGarage));
    ASSERT_TRUE(again.ok());
    Garage* garage = RunToSecondCar(again);
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->nowCar, 1);
    EXPECT_TRUE(garage->cars[1]->isunlcok());
    EXPECT_FALSE(garage->isnowPageLock);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), start - price);
}

TEST_F(GarageFlow, TheGaragesButtonsLieOnTheScreenApart) {
    GameHost host(Options("", nullptr));
    engine::SceneManager::LoadScene("Garage");
    host.Run(40, 1.0 / 60.0);
    auto* canvas = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas")->transform());
    ASSERT_NE(canvas, nullptr);
    const engine::Rect screen = canvas->WorldRect();
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(b->transform());
        if (!rect || rect->lossyScale().x < 0.5f || b->transform()->parent() == nullptr) continue;
        const engine::Rect r = rect->WorldRect();
        SCOPED_TRACE(b->gameObject()->name());
        EXPECT_GE(r.xMin(), screen.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), screen.xMax() + 0.5f);
        EXPECT_GE(r.yMin(), screen.yMin() - 0.5f);
        EXPECT_LE(r.yMax(), screen.yMax() + 0.5f);
        shown.emplace_back(b->gameObject()->name(), r);
    }
    EXPECT_GT(shown.size(), 15u);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
}

// Kills the game with the purchase of the second car made: by the scripted tap, in a frame
// that ends before the kill, or directly, inside a frame that never ends.
bool KillAfterPurchase(const GameHost::Options& options, bool letTheFrameEnd) {
    return test_support::KillDuringPlay(options, [letTheFrameEnd](GameHost& host) {
        Garage* garage = RunToSecondCar(host);
        if (!garage) return 2;
        if (!letTheFrameEnd) {
            garage->BuyCar();
            return 0;
        }
        for (int i = 0; i < 120 && !garage->cars[1]->isunlcok(); ++i) host.Run(1, 1.0 / 60.0);
        return garage->cars[1]->isunlcok() ? 0 : 3;
    });
}

TEST_F(GarageFlow, AGameKilledAroundThePurchaseKeepsTheCoinsAndTheCarTogether) {
    ASSERT_TRUE(KillAfterPurchase(Options(std::string(kToSecondCar) + "1.2 tapobject Canvas/CarLockPanel/UnlockTypePanel/UnlockTypes/CoinUnlock\n"), true));
    {
        GameHost reopened(Options(""));
        EXPECT_EQ(SavedCar2(), 1);
        EXPECT_EQ(SavedMoney(), 500);
    }
    engine::testing::TempFolder second;
    ASSERT_TRUE(KillAfterPurchase(Options(kToSecondCar, &second), false));
    GameHost reopened(Options("", &second));
    EXPECT_EQ(SavedCar2(), -1);
    EXPECT_EQ(SavedMoney(), -1);
}

}  // namespace
}  // namespace game
