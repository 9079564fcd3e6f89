/*
 * Checks scenery in the running game: the posed police officers in the garage, and the props in
 * the yard of ploughing levels 7 and 10. The garage test catches the officers soon after they
 * appear, so that it can see a foot goal partly eased in and then complete. The yard test notes
 * where the parking stand is and that no colour is recorded yet, lets the level's script drive the
 * tractor for eight seconds, and compares the state afterwards. In both, the log is examined after
 * the host has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/props/AnimatorIKControl.h"
#include "levels/props/GetColorData.h"
#include "levels/props/PlayerEnterEvent.h"
#include "levels/props/SetGroundPosition.h"
#include "levels/props/SetIKPosition.h"
#include "levels/props/SetParent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "tests/support/ShippedGame.h"
#include "vehicles/fittings/PoliceContral.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Passes when the two points lie less than 0.001 units apart; the text names the part that missed.
void ExpectAt(engine::Vector3 got, engine::Vector3 want, const char* what) {
    EXPECT_LT(engine::Vector3::Distance(got, want), 1e-3f) << what;
}

// The garage's police officers: the one chosen to aim holds his gun by its grips, elbows at
// their hints, and eases his front foot onto its mark over half a second; the grip marks are
// not drawn. The one who stands has no limb goals.
TEST(SceneryProps, TheAimingOfficerHoldsHisGunAndBracesHisFoot) {
    engine::testing::TempFolder data;
    engine::LogCapture log;
    GameHost::Options o = test_support::ShippedGame(data);
    o.startScene = "Garage";
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        std::vector<PoliceContral*> cars;
        // Waits up to 300 frames, or five seconds, and stops on the first frame the component is
        // found. A fixed longer wait could miss the easing checked below.
        for (int i = 0; i < 300 && cars.empty(); ++i) {
            host.Run(1, kFrame);
            cars = engine::GameObject::FindObjectsOfType<PoliceContral>();
        }
        ASSERT_EQ(cars.size(), 1u);
        // Six frames are 0.1 s, part of the way through the half-second ease, so the weight must
        // lie strictly between 0 and 1.
        host.Run(6, kFrame);
        PoliceContral* police = cars.front();
        // The number picks who aims: 1 means police1, and other values mean police2. The next line
        // makes the opposite choice, so the two pointers name different officers' fields.
        engine::Animator* aiming = (police->policenum == 1 ? police->police1 : police->police2).get();
        engine::Animator* standing = (police->policenum == 1 ? police->police2 : police->police1).get();
        ASSERT_TRUE(aiming && standing);
        auto* foot = aiming->GetComponent<SetIKPosition>();
        ASSERT_TRUE(foot && foot->target);
        EXPECT_GT(foot->weight, 0.0f);
        EXPECT_LT(foot->weight, 1.0f) << "still easing in";
        // With the six frames before, 36 frames or 0.6 s have passed, which is beyond the
        // half-second ease.
        host.Run(30, kFrame);
        EXPECT_FLOAT_EQ(aiming->GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 1.0f);
        ExpectAt(aiming->GetIKPosition(engine::AvatarIKGoal::LeftFoot), foot->target->position(), "foot on its mark");

        auto* hands = aiming->GetComponent<AnimatorIKControl>();
        ASSERT_NE(hands, nullptr);
        ASSERT_EQ(hands->iKConfigures.size(), 2u);
        // Each grip must have full weight and its goal exactly at the mark. The mark's renderer is
        // switched off, but its transform still supplies the position.
        for (const IKConfigure& grip : hands->iKConfigures) {
            ASSERT_TRUE(grip.targetTransform);
            EXPECT_FLOAT_EQ(aiming->GetIKPositionWeight(grip.targetIk), 1.0f);
            ExpectAt(aiming->GetIKPosition(grip.targetIk), grip.targetTransform->position(), "hand on its grip");
            auto* mark = grip.targetTransform->GetComponent<engine::Renderer>();
            ASSERT_NE(mark, nullptr);
            EXPECT_FALSE(mark->enabled()) << "grip marks are not drawn";
        }
        ASSERT_EQ(hands->iKHintConfigures.size(), 2u);
        for (const IKHintConfigure& elbow : hands->iKHintConfigures) {
            EXPECT_FLOAT_EQ(aiming->GetIKHintPositionWeight(elbow.targetIkHint), 1.0f);
            ExpectAt(aiming->GetIKHintPosition(elbow.targetIkHint), elbow.targetTransform->position(), "elbow hint");
        }
        EXPECT_EQ(standing->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
        EXPECT_EQ(standing->GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0.0f);
    }
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    engine::Content::SetRoot({});
}

// The ploughing levels' yard, driven by the levels' scripts: the hay stack spots have become
// stacks standing on the farmland, the signal over the way out cycles its three colours and
// writes its colour down as the tractor drives under it, and the plough's parking stand stays
// where the tractor set off.
TEST(SceneryProps, TheYardOfAPloughingLevelAsTheTractorSetsOff) {
    for (int level : {7, 10}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::testing::TempFolder data;
        engine::LogCapture log;
        // The script is picked by level number, level7.txt or level10.txt, so each yard is driven
        // by its own recording.
        GameHost::Options o = test_support::DrivenLevelGame(data, test_support::LevelDrive("level" + std::to_string(level) + ".txt"));
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(level);
            host.Run(30, kFrame);
            auto clearers = engine::GameObject::FindObjectsOfType<PlantationClearer>();
            ASSERT_EQ(clearers.size(), 1u);
            engine::Transform* plough = clearers.front()->transform();

            EXPECT_EQ(engine::GameObject::Find("StackSpot1"), nullptr) << "the spot made way";
            int stacks = 0;
            for (auto* snap : engine::GameObject::FindObjectsOfType<SetGroundPosition>()) {
                engine::Transform* prop = snap->transform();
                // Keeps only names that begin with HayStack, since other props may carry the same
                // component.
                if (prop->name().rfind("HayStack", 0) != 0) continue;
                ++stacks;
                // Asserted first because the next line dereferences the parent.
                ASSERT_TRUE(prop->parent());
                EXPECT_EQ(prop->parent()->name(), "Props") << "in the spot's place";
                EXPECT_NEAR(prop->position().y, 0.05f, 0.01f) << "set down on the farmland";
            }
            EXPECT_EQ(stacks, level == 7 ? 2 : 1);

            auto stands = engine::GameObject::FindObjectsOfType<SetParent>();
            ASSERT_EQ(stands.size(), 1u);
            engine::Transform* stand = stands.front()->transform();
            // The stand has no parent, so the plough's movement cannot carry it along.
            EXPECT_EQ(stand->parent(), nullptr);
            // A copy taken before the drive; both the stand and the plough are measured against it
            // at the end.
            const engine::Vector3 standAt = stand->position();
            EXPECT_LT(engine::Vector3::Distance(standAt, plough->position()), 2.0f) << "under the plough at the start";

            // Taking the front element here and on the next line requires the level to contain at
            // least one of each component.
            auto* colour = engine::GameObject::FindObjectsOfType<GetColorData>().front();
            auto* way = engine::GameObject::FindObjectsOfType<PlayerEnterEvent>().front();
            const auto mat = colour->GetComponent<engine::Renderer>()->material();
            ASSERT_NE(mat, nullptr);
            // Red, green and yellow, each at half strength and half alpha.
            const engine::Color cycle[] = {{0.5f, 0, 0, 0.5f}, {0, 0.5f, 0, 0.5f}, {0.5f, 0.5f, 0, 0.5f}};
            // Holds, for each colour, the smallest difference seen so far, summed over the four
            // channels. A frame showing (0.45, 0, 0, 0.5) is 0.05 from red, 0.55 from yellow and
            // 0.95 from green, so it brings only red under the 0.1 limit. The starting value of 1
            // fails that limit if a colour never appears.
            float nearest[3] = {1, 1, 1};
            // Nothing may be written down before the tractor passes; this makes the text found
            // after the drive proof that the passing recorded it.
            EXPECT_TRUE(colour->colordata.empty());
            // Samples each of the 480 frames, because a colour may show only briefly and a single
            // look at the end would see just one.
            for (int i = 0; i < 60 * 8; ++i) {
                host.Run(1, kFrame);
                const engine::Color c = mat->color();
                for (int k = 0; k < 3; ++k)
                    nearest[k] = std::min(nearest[k], std::abs(c.r - cycle[k].r) + std::abs(c.g - cycle[k].g) +
                                                          std::abs(c.b - cycle[k].b) + std::abs(c.a - cycle[k].a));
            }
            for (float n : nearest) EXPECT_LT(n, 0.1f) << "the signal shows each of its colours";
            EXPECT_TRUE(way->entered);
            EXPECT_EQ(colour->colordata, "255,216,25,255");

            EXPECT_GT(engine::Vector3::Distance(plough->position(), standAt), 10.0f) << "the tractor drove off";
            // The plough has moved more than 10 units while the stand must be within 0.001 of its
            // starting place.
            ExpectAt(stand->position(), standAt, "the stand stayed");
        }
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    // The content root is global, so it is cleared for the tests that run after this one.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
