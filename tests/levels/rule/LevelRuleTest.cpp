/*
 * Drives the level rule through its whole course: the start, the clock, the goal or time out, and
 * the buttons for camera, pause and next level. A test writes the level's record, calls Begin,
 * sets the remaining time by hand and posts the goal instead of driving to it. The panels open
 * after a delay, so the world is advanced to just before and just past that moment. Results are
 * read from the HUD, the saved records and the shared time scale.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/levels/RuleScene.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "shell/TimeManager.h"
#include "shell/scenes/Loading.h"

namespace game::levels_test {
namespace {

// Fills the scene's level record with the three star thresholds in seconds left, the coins for one
// star and the stars already saved. Call it before Begin, which starts the clock from the record's
// 100 seconds.
void Thresholds(float g1, float g2, float g3, int coinsPerStar, int savedStars) {
    auto r = RuleScene::record();
    r->set_g1st(g1);
    r->set_g2st(g2);
    r->set_g3st(g3);
    r->set_money(coinsPerStar);
    r->set_nowStars(savedStars);
    r->set_Time(100);
}

// Posts what the rule listens for at the finish, so no car is needed.
void Goal() { engine::NotificationCenter::Default().PostNotification(nullptr, "MissionComplete"); }

TEST(LevelRule, TheWinPaysNewStarsTheTimeLeftAndTheLevelsExtraOnce) {
    struct Case {
        float remaining, g1;
        int saved, stars, newStars, starBonus, timeBonus, savedAfter;
    };
    // Star bonus is 100 for each star beyond the saved ones, and the time bonus is 10 for each
    // whole second left. With 35.9 left, 20 and 30 are beaten but 40 is not: 2 * 100 and 35 * 10.
    // With 45.0 left and two stars saved, just one star is new: 100 and 450. The saved count never
    // drops, so the last case keeps 3.
    const std::vector<Case> cases{
        {35.9f, 20, 0, 2, 2, 200, 350, 2},  // two thresholds beaten
        {20.0f, 20, 0, 0, 0, 0, 200, 0},    // equal to the first threshold earns nothing
        {45.0f, 20, 2, 3, 1, 100, 450, 3},  // the third star on a level saved with two
        {35.9f, 20, 3, 2, 0, 0, 350, 3},    // a replay with fewer stars pays no star bonus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        RuleScene s;
        Thresholds(c.g1, 30, 40, 100, c.saved);
        s.user()->set_money(1000);
        s.rule->nowMoney = 7;
        s.Begin();
        // Set after Begin, which would otherwise overwrite it, and with no step before the goal,
        // so the bonus is worked out from exactly this value.
        s.rule->time = c.remaining;
        Goal();
        // The win panel and the payout come four real seconds after the goal.
        s.world.Advance(4.1);
        EXPECT_TRUE(s.hud->win->activeSelf());
        EXPECT_EQ(s.record()->nowStars(), c.savedAfter);
        EXPECT_EQ(s.user()->money(), 1000 + c.starBonus + c.timeBonus + 7);
        EXPECT_TRUE(s.record(RuleScene::kLevel + 1)->isunlcok());
        EXPECT_EQ(s.rule->star1->activeSelf(), c.stars >= 1);
        EXPECT_EQ(s.rule->star3->activeSelf(), c.stars >= 3);
        // The rule hands over star bonus, the level's extra, then the time bonus.
        EXPECT_EQ(s.hud->starBonue->text, std::to_string(c.starBonus));
        EXPECT_EQ(s.hud->timeBonus->text, "7");
        EXPECT_EQ(s.hud->otherBonus->text, std::to_string(c.timeBonus));
        EXPECT_EQ(s.hud->totalBonus->text, std::to_string(c.starBonus + c.timeBonus + 7));
        EXPECT_EQ(s.hud->starInfo->text, "x" + std::to_string(c.newStars) + "    x100");
        EXPECT_EQ(s.hud->timeInfo->text, "x7    x1");
        EXPECT_EQ(s.hud->otherInfo->text, "x" + std::to_string(static_cast<int>(c.remaining)) + "    x10");
        EXPECT_EQ(TimeManager::scale(), 0.0f);
        // A later goal pays nothing more.
        Goal();
        s.world.Advance(4.1);
        EXPECT_EQ(s.user()->money(), 1000 + c.starBonus + c.timeBonus + 7);
    }
}

TEST(LevelRule, TheWinPayoutStopsAtTheTopOfTheCoinRange) {
    struct Case {
        int balance, coinsPerStar;
    };
    // Three ways to pass INT_MAX: a full balance, one with room for 5 while 300 + 450 + 7 is due,
    // and a star price so high that three stars overflow before anything is added to the balance.
    for (Case c : {Case{INT_MAX, 100}, Case{INT_MAX - 5, 100}, Case{1000, INT_MAX}}) {
        SCOPED_TRACE(c.balance);
        RuleScene s;
        Thresholds(20, 30, 40, c.coinsPerStar, 0);
        s.user()->set_money(c.balance);
        s.rule->nowMoney = 7;
        s.Begin();
        s.rule->time = 45.0f;
        Goal();
        s.world.Advance(4.1);
        ASSERT_TRUE(s.hud->win->activeSelf());
        EXPECT_EQ(s.user()->money(), INT_MAX);
        // A sum that wrapped round would begin with a minus sign.
        EXPECT_NE(s.hud->totalBonus->text.front(), '-') << "the panel's total stops too";
    }
}

TEST(LevelRule, TheWinSlowsTimeForFourRealSecondsThenFreezesIt) {
    RuleScene s;
    Thresholds(20, 30, 40, 100, 0);
    s.Begin();
    Goal();
    EXPECT_TRUE(s.rule->isWin);
    EXPECT_EQ(s.follow->cameraName, "Cam2");
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    const float clock = s.rule->time;
    // No pause inside the slow motion: Restart or Menu from it would leave before the save.
    s.world.Advance(1.0);
    s.rule->ShowPause();
    EXPECT_FALSE(s.hud->pause->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    s.rule->HidePause();  // a resume (the panel was up before the goal) keeps the slow motion
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    // 1.0 + 2.9 is 3.9 real seconds, just short of the four. Had the wait been counted in scaled
    // time, the panel would still be closed at 4.1, as just about two seconds would have gone by.
    s.world.Advance(2.9);
    EXPECT_FALSE(s.hud->win->activeSelf());
    EXPECT_EQ(s.rule->time, clock);  // the clock stops at the goal
    s.world.Advance(0.2);
    EXPECT_TRUE(s.hud->win->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 0.0f);
}

TEST(LevelRule, TheClockStandsStillAtScaleZeroAndTimesOutOnce) {
    RuleScene s;
    Thresholds(20, 30, 40, 100, 0);
    s.Begin();
    EXPECT_NEAR(s.rule->time, 100.0f, 0.05f);
    TimeManager::set_scale(0.0f);
    const float frozen = s.rule->time;
    s.world.Advance(1.0);
    EXPECT_EQ(s.rule->time, frozen);
    TimeManager::set_scale(1.0f);
    s.rule->time = 0.05f;
    // A step is a sixtieth of a second, so four steps use up the 0.05 left.
    s.world.Step(4);
    EXPECT_TRUE(s.rule->isFail);
    EXPECT_LE(s.rule->time, 0.0f);
    EXPECT_EQ(s.hud->infoText->text, "Time Out!");
    Goal();  // a goal in the second before the fail panel pays nothing
    EXPECT_FALSE(s.rule->isWin);
    // The fail panel is due one second after the time out: still closed at about 0.9, open at
    // about 1.1.
    s.world.Advance(0.9);
    EXPECT_FALSE(s.hud->fail->activeSelf());
    s.world.Advance(0.2);
    EXPECT_TRUE(s.hud->fail->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    // Longer than the four seconds of a win, so a win started by the late goal would have opened
    // its panel by now.
    s.world.Advance(4.5);
    EXPECT_FALSE(s.hud->win->activeSelf());
}

TEST(LevelRule, LeavingInTheSecondAfterATimeOutFreezesNothing) {
    RuleScene s;
    Thresholds(20, 30, 40, 100, 0);
    s.Begin();
    s.rule->time = 0.01f;
    s.world.Step(2);
    ASSERT_TRUE(s.rule->isFail);
    engine::Object::Destroy(s.rule->gameObject());  // the scene is left for a restart
    // Runs past the one second delay. A fail panel still due after the rule is destroyed would set
    // the time scale to 0 for the next scene, since the scale is shared.
    s.world.Advance(1.5);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FALSE(s.hud->fail->activeSelf());
}

TEST(LevelRule, StarMarksShowTheNextThresholdAsTheClockPassesThem) {
    RuleScene s;
    Thresholds(20, 30, 40, 100, 0);
    s.Begin();
    // The mark begins at the highest threshold, moves to 30 once the clock is under 40, and stays
    // on the lowest one even when 19 is below that too.
    EXPECT_EQ(s.hud->bestTime->text, "00:40");
    s.rule->time = 39.0f;
    s.world.Step(2);
    EXPECT_EQ(s.hud->bestTime->text, "00:30");
    s.rule->time = 19.0f;
    s.world.Step(3);
    EXPECT_EQ(s.hud->bestTime->text, "00:20");
}

TEST(LevelRule, TheCameraButtonCyclesTheListOnlyWhileTheCarCanBeDriven) {
    RuleScene s;
    s.Begin();
    s.rule->cameraList = {"Cam1", "Cam2", "Cam4"};
    auto* car = s.world.Create("car");
    car->AddComponent<engine::Rigidbody>();
    s.rule->userCar = car->AddComponent<engine::CarController>();
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        s.rule->CameraNextChange();
        steps.push_back(s.rule->nowCameraIndex);
    }
    // The index moves before the camera is set, so the first press picks entry 1, and the press
    // after the last entry wraps to 0.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(s.follow->cameraName, "Cam2");
    s.rule->userCar->canControl = false;
    s.rule->CameraNextChange();
    EXPECT_EQ(s.rule->nowCameraIndex, 1);
    // The dinosaur's two views are switched apart from the list, and even though the car still
    // cannot be driven.
    s.rule->isDinosaurState = true;
    s.rule->CameraNextChange();
    EXPECT_EQ(s.follow->cameraName, "Dinosaur");
    s.rule->CameraNextChange();
    EXPECT_EQ(s.follow->cameraName, "Dinosaur1");
}

TEST(LevelRule, TheNextLevelButtonGoesBackToTheMenuAfterTheLastLevel) {
    RuleScene s;
    s.Begin();
    // On the last level the stored number stays as it is, because there is no next record to play;
    // from any earlier one it goes up by one before the garage loads.
    s.user()->set_nowlevel(RuleScene::kLastLevel);
    s.rule->OnNextLevel();
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(s.user()->nowlevel(), RuleScene::kLastLevel);
    s.user()->set_nowlevel(3);
    s.rule->OnNextLevel();
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(s.user()->nowlevel(), 4);
}

}  // namespace
}  // namespace game::levels_test
