/*
 * Checks the HUD of a parking level: the clock text, the control overlays, the fail and win
 * panels, the finish trigger for the steered dinosaur, and the light button. Tests that need a
 * scene build their own RuleScene, set its rule, HUD or stored preferences directly, and call the
 * HUD or let the world step. Preferences are written before the call that reads them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/levels/RuleScene.h"
#include "levels/parking/CarParkTrigger.h"
#include "levels/parking/DinosaurCarParkNode.h"
#include "levels/rule/LightButton.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"

namespace game::levels_test {
namespace {

TEST(Hud, TimeStringsAreMinutesAndSeconds) {
    // Seconds are cut, not rounded: 125.7 is 2 * 60 + 5.7 and reads 02:05. Minutes do not roll
    // over into hours, and a negative time reads as zero.
    const std::vector<std::pair<float, const char*>> cases{
        {125.7f, "02:05"}, {59.99f, "00:59"}, {3600.0f, "60:00"}, {-0.5f, "00:00"}, {-75.0f, "00:00"}, {0.0f, "00:00"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(CarParkUICtrl::GetTimeString(t), text) << t;
}

TEST(Hud, OneControlOverlayShowsTheStoredSchemeOrTheDinosaur) {
    RuleScene s;
    // The index in ctrls is the scheme number, and the last of the four is the dinosaur's overlay.
    for (int i = 0; i < 4; ++i) s.hud->ctrls.emplace_back(s.Child(s.hud->transform(), "ctrl" + std::to_string(i)));
    auto shown = [&] {
        std::string on;
        for (auto& c : s.hud->ctrls) on += c->activeSelf() ? '1' : '0';
        return on;
    };
    engine::Prefs::SetInt("CtrlType", 2);
    s.hud->FreashCtrl();
    EXPECT_EQ(shown(), "0010");
    s.hud->openDinosaurContral();
    EXPECT_EQ(shown(), "0001");
    EXPECT_TRUE(s.rule->isDinosaurState);
    // A refresh during the dinosaur ride must not bring the stored scheme 2 back.
    s.hud->FreashCtrl();
    EXPECT_EQ(shown(), "0001");
    s.hud->closeDinosaurContral();
    EXPECT_EQ(shown(), "0010");
    engine::Prefs::SetInt("CtrlType", 7);  // a stored value of no scheme
    s.hud->FreashCtrl();
    EXPECT_EQ(shown(), "1000");
    s.hud->ctrls.pop_back();
    s.hud->ctrls.pop_back();  // a HUD with overlays for schemes 0 and 1 only
    engine::Prefs::SetInt("CtrlType", 2);
    s.hud->FreashCtrl();
    EXPECT_EQ(shown(), "10");
    EXPECT_TRUE(s.world.log().Contains("no overlay for control scheme 2", engine::LogType::Error));
}

TEST(Hud, TheFailPanelOpensOnceAndTheWinTextsAddUp) {
    RuleScene s;
    s.hud->OpenFail();
    EXPECT_TRUE(s.hud->fail->activeSelf());
    // Hidden by hand, so that a second OpenFail that opened the panel again would show.
    s.hud->fail->SetActive(false);
    s.hud->OpenFail();
    EXPECT_FALSE(s.hud->fail->activeSelf());
    // The total is summed from the three numbers, 40 + 0 + 350; the info texts are passed through
    // as they are. The shorter overload adds two, 40 + 20.
    s.hud->SetWinInfo(40, 0, 350, "x1    x40", "x0    x1", "x35    x10");
    EXPECT_EQ(s.hud->totalBonus->text, "390");
    EXPECT_EQ(s.hud->otherInfo->text, "x35    x10");
    s.hud->SetWinInfo(40, 20, "a", "b");
    EXPECT_EQ(s.hud->totalBonus->text, "60");
}

TEST(Hud, TheSteeredDinosaurFinishesOnlyTheDinosaurRideLevels) {
    for (int level : {6, 7}) {
        RuleScene s;
        s.Begin();
        s.rule->level = level;
        auto* finish = s.world.Create("finish");
        auto* node = finish->AddComponent<DinosaurCarParkNode>();
        auto* box = finish->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        box->set_size({10, 10, 10});
        finish->AddComponent<CarParkTrigger>()->dcp = node;
        auto* dino = s.world.Create("dino");
        dino->set_layer(20);
        dino->transform()->set_position({0, 20, 0});
        dino->AddComponent<engine::BoxCollider>();
        // Kinematic, so gravity cannot drop it into the box before the test moves it there.
        dino->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        // The dinosaur first spends two steps outside the box, which reaches 5 up from the origin,
        // so the move to the origin counts as entering.
        s.world.Step(2);
        dino->transform()->set_position({0, 0, 0});
        s.world.Step(3);
        EXPECT_EQ(s.rule->isWin, level == 6) << level;
    }
}

TEST(Hud, TheLightButtonWaitsForALightThenAppliesTheStoredState) {
    RuleScene s;
    s.Begin();
    engine::Prefs::SetInt("OpenLight", 1);
    auto* indicator = s.world.Create("indicator");
    auto* button = s.world.Create("light button")->AddComponent<LightButton>();
    button->freash = indicator->transform();
    s.world.Advance(1.6);  // three tries without a light
    EXPECT_TRUE(button->IsInvoking("Init"));
    auto* lamp = s.world.Create("lamp");
    // The lamp starts switched off, so finding it on proves that the stored 1 was applied.
    lamp->SetActive(false);
    s.rule->light = lamp;
    s.world.Advance(0.55);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(button->IsInvoking("Init"));
    button->Click();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(indicator->transform()->localScale().x, 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("OpenLight"), 0);
}

}  // namespace
}  // namespace game::levels_test
