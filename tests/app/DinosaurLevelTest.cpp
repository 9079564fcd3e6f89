/*
 * Plays two dinosaur levels from start to win in a full game host, with scripted input and a fixed
 * time step. Each pass picks the level, checks the state after the start, steps until the rule
 * reports a win or a failure, then checks the cage, camera, stars and coins. It finally posts the
 * eating notification once more and lets the game run on, to show that the win is handled a single
 * time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/dinosaurs/DinosaursContral.h"
#include "levels/dinosaurs/EatEventComplete.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/props/TreeControl.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/CharacterController.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "tests/support/ShippedGame.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game {
namespace {

// A fixed step makes frame counts stand for game time: 120 frames are 2 s.
constexpr double kFrame = 1.0 / 60.0;

// The dinosaur levels in the game host, driven by their play scripts: the dinosaur spawns with
// the HUD and camera on it, knocks trees over on its way to the bait, walks into the truck's
// cage and rides in it to the gate. A repeated "eatFoodComplete" after the win neither moves it
// nor pays again.
TEST(DinosaurLevel, TheScriptedTransportCarriesTheDinosaurInTheCageToTheGate) {
    for (int level : {11, 16}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The folder and log are declared outside the host's scope so that they outlive it, and
        // each level gets its own, so no saved progress or errors carry over.
        engine::testing::TempFolder data;
        engine::LogCapture log;
        const std::string drive = test_support::LevelDrive("level" + std::to_string(level) + ".txt");
        ASSERT_FALSE(drive.empty());
        GameHost::Options o = test_support::DrivenLevelGame(data, drive);
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            // The level is set before the first frame is run, and the coins are noted before
            // anything can be earned.
            Main::Sington()->GetUserData()->set_nowlevel(level);
            const int coinsBefore = Main::Sington()->GetUserData()->money();
            host.Run(120, kFrame);  // past level 11's start card, tapped away at 1.5 s
            // Looked up only after the frames above have run; the level check then confirms that
            // the number set earlier was the one loaded.
            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_NE(rule, nullptr);
            ASSERT_EQ(rule->level, level);
            ASSERT_TRUE(rule->dinosaur) << "the loader spawned a dinosaur";
            ASSERT_TRUE(rule->userCar);
            engine::GameObject* dino = rule->dinosaur.get();
            auto* steering = dino->GetComponent<DinosaursContral>();
            ASSERT_NE(steering, nullptr);
            EXPECT_TRUE(rule->isDinosaurState);
            EXPECT_EQ(rule->followCamera->target.get(), dino->transform());
            EXPECT_EQ(rule->followCamera->cameraName, "Dinosaur");
            auto* truck = rule->userCar->gameObject()->GetComponent<DinosaurCarContral>();
            ASSERT_NE(truck, nullptr);
            ASSERT_TRUE(truck->ladder);
            EXPECT_TRUE(truck->ladder->activeSelf()) << "the cage stands open";

            // Remembers whether eatFoodState was true after any frame. The flag may be cleared
            // again before the win, so looking at it once at the end could miss it.
            bool ate = false;
            // Gives up after 2400 frames, 40 s of game time, so a drive that gets stuck fails the
            // assertion below instead of hanging.
            for (int i = 0; i < 60 * 40 && !rule->isWin && !rule->isFail; ++i) {
                host.Run(1, kFrame);
                ate = ate || steering->eatFoodState;
            }
            // Read for the failure message only, to show where a drive went off course.
            const engine::Vector3 d = dino->transform()->position(), t = rule->userCar->transform()->position();
            ASSERT_TRUE(rule->isWin) << "ate " << ate << ", dinosaur at " << d.x << ", " << d.y << ", " << d.z
                                     << ", truck at " << t.x << ", " << t.y << ", " << t.z;
            EXPECT_TRUE(ate);
            EXPECT_EQ(dino->transform()->parent(), truck->DinosaurPosition.get()) << "it rides in the cage";
            EXPECT_FALSE(dino->GetComponent<engine::CharacterController>()->enabled());
            EXPECT_FALSE(truck->ladder->activeSelf());
            EXPECT_FALSE(rule->isDinosaurState);
            EXPECT_EQ(rule->followCamera->target.get(), rule->userCar->transform());
            int struck = 0;
            for (TreeControl* tree : engine::GameObject::FindObjectsOfType<TreeControl>()) struck += tree->istruck;
            EXPECT_GE(struck, 1) << "it knocked a tree over on its way";

            // Noted before the extra frames, as the stars and coins below are worked out from the
            // time left at the win.
            const float timeLeft = rule->time;
            engine::NotificationCenter::Default().PostNotification(nullptr, "eatFoodComplete");
            // Five seconds give a second payment or a move out of the cage time to show.
            host.Run(60 * 5, kFrame);
            EXPECT_EQ(dino->transform()->parent(), truck->DinosaurPosition.get());
            EXPECT_EQ(dino->transform()->localPosition(), engine::Vector3::zero());
            auto record = Main::Sington()->GetNowLevelData(level);
            // Each threshold beaten adds one star, and equalling it is not enough: with thresholds
            // of 10, 20 and 30 s, 35 s left gives 3 stars and 30 s gives 2.
            const int stars = (timeLeft > record->g1st()) + (timeLeft > record->g2st()) + (timeLeft > record->g3st());
            EXPECT_EQ(stars, 3) << timeLeft << " s left";
            EXPECT_EQ(record->nowStars(), stars);
            // The time bonus counts whole seconds, because the cast comes before the
            // multiplication. With 100 coins a star, 3 stars and 42.7 s left, the gain is 300 +
            // 420 = 720.
            EXPECT_EQ(Main::Sington()->GetUserData()->money(),
                      coinsBefore + record->money() * stars + 10 * static_cast<int>(timeLeft))
                << "paid once";
            for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
        }
        // The content root is static, so it is cleared once the host is gone and before the next
        // level starts.
        engine::Content::SetRoot({});
    }
}

}  // namespace
}  // namespace game
