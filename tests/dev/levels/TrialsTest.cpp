/*
 * Exercises the trial components in two settings: singly, on a bare test world where the tests set
 * fields and call handlers themselves, and together, in the PropTrials scene run by a full
 * GameHost. The world tests advance time with Step or Advance and then read positions, counters or
 * the log. The scene tests fill in the options, add the development content, build the host, run a
 * fixed number of frames at 60 a second and then look objects up by name. Their content root is
 * shared static state, so each scene test resets it at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DevHost.h"
#include "app/DevTypes.h"
#include "app/GameHost.h"
#include "app/GameTypes.h"
#include "dev/levels/BendTreeTest.h"
#include "dev/levels/FireTrigger.h"
#include "dev/levels/SlerpTest.h"
#include "dev/levels/boxTrigger.h"
#include "dev/levels/triggrttrrtrt.h"
#include "levels/nodes/NodeCalculate.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

class Trials : public ::testing::Test {
protected:
    Trials() {
        RegisterGameTypes(world.engine().types());
        RegisterDevTypes(world.engine().types());
    }
    // gtest builds a new fixture for each test, so objects and log lines do not carry over. The
    // member exists before the constructor body runs, which is what lets the body register types
    // on its engine.
    engine::testing::World world;
};

TEST_F(Trials, AnArcWithNoTimeStandsAtItsEnd) {
    auto point = [this](const char* name, engine::Vector3 at) {
        auto* go = world.Create(name);
        go->transform()->set_position(at);
        return engine::Ref<engine::Transform>(go->transform());
    };
    auto* sun = world.Create("Sun")->AddComponent<SlerpTest>();
    sun->rise = point("Rise", {-10, 0, 0});
    sun->set = point("Set", {10, 0, 0});
    sun->mid = point("Mid", {0, 0, 0});
    // Elapsed time divided by a zero duration has no finite value. The sun must still land on Set,
    // at x = 10; a NaN position would fail the check.
    sun->times = 0.0f;
    world.Step(2);
    EXPECT_NEAR(sun->transform()->position().x, 10.0f, 1e-3f);
    sun->times = 10.0f;
    // The radius check tells an arc from a straight line: half way along the chord from -10 to 10
    // the sun would be at Mid, with magnitude 0 instead of 10. The step may move the clock
    // slightly past half way, so x has a tolerance of 0.2, about 0.02 rad or 0.06 s of this
    // ten-second arc.
    sun->startime = engine::Time::time() - 5.0f;  // half way: a quarter turn from either end
    world.Step();
    EXPECT_NEAR(sun->transform()->position().magnitude(), 10.0f, 1e-2f);
    EXPECT_NEAR(sun->transform()->position().x, 0.0f, 0.2f);
}

TEST_F(Trials, AWalkerMovesByTheStepsOfItsStick) {
    auto* walker = world.Create("Walker")->AddComponent<BendTreeTest>();
    // Neighbouring cases bracket the steps: the factor changes somewhere between 0.2 and 0.3,
    // between 0.3 and 0.6, and between 0.99 and 1. The exact thresholds inside those gaps are not
    // pinned.
    struct Case { float vertical, factor; } cases[] = {
        {0.0f, 0.0f}, {0.2f, 0.0f}, {0.3f, 1.0f}, {0.6f, 1.5f}, {0.99f, 1.5f}, {1.0f, 2.25f}, {-0.5f, -1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(walker->SpeedFactor(c.vertical), c.factor) << c.vertical;
    // No frame runs between these calls, so the count comes from timeBox alone: two calls with the
    // stick at 0.5 give 2, and one call at 0 clears it.
    walker->VerticalValue = 0.5f;
    walker->timeBox();
    walker->timeBox();
    EXPECT_EQ(walker->time, 2.0f);
    walker->VerticalValue = 0.0f;
    walker->timeBox();
    EXPECT_EQ(walker->time, 0.0f);
}

TEST_F(Trials, TriggerTrialsWriteTheirLines) {
    auto* bell = world.Create("Bell")->AddComponent<triggrttrrtrt>();
    auto* box = world.Create("PickupBox")->AddComponent<boxTrigger>();
    auto* icon = world.Create("Icon")->AddComponent<engine::Image>();
    auto* target = world.Create("Target");
    target->transform()->set_position(engine::Vector3(4, 0, 0));
    auto* targetImage = target->AddComponent<engine::Image>();
    box->sp = engine::Ref<engine::Image>(icon);
    box->endsp = engine::Ref<engine::Image>(targetImage);
    box->time = 1.0f;
    world.Step();
    // The handlers are called directly with a null collider, so they must do their work without
    // reading what entered.
    bell->OnTriggerEnter(nullptr);
    box->OnTriggerEnter(nullptr);
    EXPECT_TRUE(world.log().Contains("hhhhhh", engine::LogType::Log));
    EXPECT_TRUE(world.log().Contains("触发", engine::LogType::Log));
    EXPECT_TRUE(icon->enabled());
    // The box's time is 1, so 1.1 s leaves a margin for the icon to reach the target's x of 4.
    world.Advance(1.1);
    EXPECT_NEAR(icon->transform()->position().x, 4.0f, 1e-3f);
}

// The trial scene opens in the development host with every trial in place and working.
TEST(PropTrialsScene, OpensInTheDevelopmentHostWithItsTrials) {
    engine::testing::TempFolder data;
    // Declared before the host, the capture also takes errors logged during start-up, and it
    // outlives the host.
    engine::LogCapture log;
    GameHost::Options options = test_support::ShippedGame(data);
    options.startScene = "PropTrials";
    AddDevelopmentContent(options);
    GameHost host(options);
    ASSERT_TRUE(host.ok());
    host.Run(3, 1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "PropTrials");
    for (const char* name : {"Terrain", "SunArc/Sun", "Walker", "Campfire", "Bell", "PickupBox", "TrialCanvas/TestButton"})
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    auto* fire = engine::GameObject::Find("Campfire")->GetComponent<engine::Animator>();
    ASSERT_NE(fire, nullptr);
    EXPECT_NE(fire->GetBehaviour<FireTrigger>(), nullptr);
    fire->SetTrigger("Fire");
    host.Run(150, 1.0 / 60.0);  // burns out and leaves its state, whose exit does nothing
    EXPECT_TRUE(fire->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Messages(engine::LogType::Error).front();
    engine::Content::SetRoot({});
}

// The layout trial lays its spots out once, as its counter's pop starts: two of the four
// mission spots and one of the two finals stay, the start point stands 2.5 m over a spot that
// went, and the counter shows the kept spots and, once the pop is over, one done. The same
// seed lays the same layout.
TEST(PropTrialsScene, TheLayoutTrialKeepsSomeSpotsAndCountsThem) {
    std::vector<std::string> layouts;
    // The repeated 4 gives the pair compared after the loop. Seed 9 is held only to the rules for
    // a single layout, as different seeds may draw the same one.
    for (const int seed : {4, 4, 9}) {
        SCOPED_TRACE(seed);
        // A new folder for each pass keeps saved data from one run out of the next, leaving the
        // seed as the only input that varies.
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options options = test_support::ShippedGame(data);
        options.startScene = "PropTrials";
        options.seed = seed;
        AddDevelopmentContent(options);
        GameHost host(options);
        ASSERT_TRUE(host.ok());
        host.Run(40, 1.0 / 60.0);
        engine::GameObject* layout = engine::GameObject::Find("Layout");
        ASSERT_NE(layout, nullptr);
        // A spot that went can no longer be asked for its position, so all four are worked out
        // from the layout's own: x offsets of -9, -3, 3 and 9.
        std::vector<engine::Vector3> spots;  // where the scene lays them, 6 m apart on the layout's line
        for (int i = 0; i < 4; ++i) spots.push_back(layout->transform()->position() + engine::Vector3(-9.0f + 6 * i, 0, 0));

        std::string kept;
        int spotsLeft = 0, finalsLeft = 0;
        for (int i = 0; i < 4; ++i)
            if (layout->transform()->Find("Spot" + std::to_string(i))) {
                kept += "S" + std::to_string(i);
                ++spotsLeft;
            }
        for (int i = 0; i < 2; ++i)
            if (layout->transform()->Find("Final" + std::to_string(i))) {
                kept += "F" + std::to_string(i);
                ++finalsLeft;
            }
        EXPECT_EQ(spotsLeft, 2);
        EXPECT_EQ(finalsLeft, 1);
        const engine::Vector3 start = layout->transform()->Find("Start")->position();
        // If Spot0 and Spot2 stay, for example, the start must be 2.5 m above where Spot1 or Spot3
        // was; standing over a kept spot does not count.
        bool overAGoneSpot = false;
        for (int i = 0; i < 4; ++i)
            if (!layout->transform()->Find("Spot" + std::to_string(i)) &&
                (start - (spots[i] + engine::Vector3(0, 2.5f, 0))).magnitude() < 1e-3f)
                overAGoneSpot = true;
        EXPECT_TRUE(overAGoneSpot) << kept;
        // The key joins the kept names with the start's x, such as "S0S2F1@-3.000000", so two runs
        // match only if both the choice and the start agree.
        layouts.push_back(kept + "@" + std::to_string(start.x));

        auto* counter = engine::GameObject::Find("TrialCanvas/NodeCounter")->GetComponent<NodeCalculate>();
        ASSERT_NE(counter, nullptr);
        ASSERT_TRUE(counter->showtext);
        EXPECT_EQ(counter->showtext->text, "1/2");
        EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Messages(engine::LogType::Error).front();
    }
    EXPECT_EQ(layouts[0], layouts[1]);
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
