#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneGraph.h"
#include "platform/ui/Image.h"
#include "shell/TimeManager.h"
#include "tests/shell/scenes/SceneFlowWorld.h"

namespace game::scenes_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

Loading* LoadingOfScene() {
    engine::GameObject* go = engine::GameObject::Find("Loading");
    return go ? go->GetComponent<Loading>() : nullptr;
}

// Two heavy changes asked for at once: one fade to the loading scene, which goes to the
// later target.
TEST(HeavyChange, TheLatestTargetWinsAfterOneFade) {
    SceneFlowWorld w;
    w.Enter("Cover");
    Loading::LoadScene("ingame", "Loading");
    Loading::LoadScene("Garage", "Loading");
    std::vector<std::string> visited;
    for (int i = 0; i < 240 && w.Active() != "Garage"; ++i) {
        w.world.Step(1);
        if (visited.empty() || visited.back() != w.Active()) visited.push_back(w.Active());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Cover", "Loading", "Garage"}));
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    EXPECT_FALSE(w.world.log().Contains("Loaded scene ingame"));
    EXPECT_EQ(w.world.log().Count(engine::LogType::Error), 0u);
}

// Even entered paused, the loading scene resumes time and starts the background load one
// second after its first frame; the bar follows the load.
TEST(HeavyChange, BackgroundLoadStartsOneSecondInAndTheBarFollowsIt) {
    SceneFlowWorld w(R"({"isAsync": true, "imgFill": {"ref": "bar"}})");
    TimeManager::set_scale(0.0f);
    Loading::loadName = "Garage";
    w.Enter("Loading");
    Loading* loading = LoadingOfScene();
    ASSERT_NE(loading, nullptr);
    const double first = w.Now() + kFrame;
    double startedAfter = -1.0;
    // The bar outlives the scene, to be read after the switch.
    engine::Ref<engine::Image> bar = loading->imgFill;
    engine::SceneGraph::Current().DontDestroyOnLoad(bar->gameObject());
    engine::Ref<Loading> alive = loading;
    for (int i = 0; i < 180 && alive; ++i) {
        w.world.Step(1);
        if (startedAfter < 0 && alive && alive->isStart) startedAfter = w.Now() - first;
    }
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_NEAR(startedAfter, 1.0, 1.5 * kFrame);
    // The frame before the switch saw the read scene waiting for activation.
    EXPECT_EQ(bar->fillAmount(), 0.9f);
    EXPECT_EQ(w.Active(), "Garage");
}

// Plain mode fills the bar over keepTime of game time, then asks the fader for the target.
TEST(HeavyChange, PlainModeWaitsKeepTimeThenFadesToTheTarget) {
    SceneFlowWorld w(R"({"isAsync": false, "keepTime": 0.5, "imgFill": {"ref": "bar"}})");
    struct Ask {
        std::string scene;
        float fade, hold;
    };
    std::vector<Ask> asks;
    Loading::fadeToScene = [&](const std::string& s, float f, float h) {
        asks.push_back({s, f, h});
        return true;
    };
    Loading::loadName = "Garage";
    w.Enter("Loading");
    w.world.Step(16);  // the first frame and 15 of 1/60 s
    Loading* loading = LoadingOfScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_NEAR(loading->imgFill->fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(asks.empty());
    w.world.Step(20);
    ASSERT_FALSE(asks.empty());
    EXPECT_EQ(asks.front().scene, "Garage");
    EXPECT_EQ(asks.front().fade, 0.5f);
    EXPECT_EQ(asks.front().hold, 0.2f);
    EXPECT_FALSE(loading->isStart);

    // Without a fader the target loads directly.
    Loading::fadeToScene = nullptr;
    w.world.Step(1);
    EXPECT_EQ(w.Active(), "Garage");
}

// A fader that cannot be made (its template missing) must not keep the game on the loading
// screen, asking again every frame: the target loads directly after the one failed ask.
TEST(HeavyChange, PlainModeLoadsTheTargetDirectlyWhenNoFaderCanBeMade) {
    SceneFlowWorld w(R"({"isAsync": false, "keepTime": 0.1})");
    int asks = 0;
    Loading::fadeToScene = [&](const std::string&, float, float) {
        ++asks;
        return false;
    };
    Loading::loadName = "Garage";
    w.Enter("Loading");
    w.world.Advance(0.5);
    EXPECT_EQ(w.Active(), "Garage");
    EXPECT_EQ(asks, 1);
}

TEST(HeavyChange, EnteringTheLoadingSceneWithoutATargetStaysThere) {
    SceneFlowWorld w;
    w.Enter("Loading");
    w.world.Advance(3.0);
    EXPECT_EQ(w.Active(), "Loading");
    EXPECT_TRUE(w.world.log().Contains("Loading: no target scene was set; staying in Loading", engine::LogType::Error));
    EXPECT_EQ(w.world.log().Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace game::scenes_test
