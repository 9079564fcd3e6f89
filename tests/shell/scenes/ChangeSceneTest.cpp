#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiDrawList.h"
#include "shell/TimeManager.h"
#include "tests/shell/scenes/SceneFlowWorld.h"

namespace game::scenes_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One light change, frame by frame: when the target was loaded and when the changer went,
// in real seconds after the changer's first frame, and what was drawn half-way in.
struct ChangeRun {
    double loadedAfter = -1.0;
    double goneAfter = -1.0;
    float drawnAlphaAtQuarter = -1.0f;
    engine::Color drawnColor;
    engine::Rect drawnRect;
    int drawnDepth = -1;
};

ChangeRun RunChange(SceneFlowWorld& w, const std::string& target) {
    ChangeRun run;
    ChangeScene::StartChange(target, 2.0f);
    const double first = w.Now() + kFrame;  // the changer starts on the next frame
    for (int frame = 0; frame < 120 && run.goneAfter < 0; ++frame) {
        w.world.Step(1);
        const double after = w.Now() - first;
        if (run.loadedAfter < 0 && w.Active() == target) run.loadedAfter = after;
        if (!w.Changer()) run.goneAfter = after;
        if (frame == 15) {
            for (const auto& c : engine::GuiDrawList::Current().commands()) {
                if (c.kind != engine::GuiDrawCommand::Kind::Texture) continue;
                run.drawnAlphaAtQuarter = c.color.a;
                run.drawnColor = c.color;
                run.drawnRect = c.position;
                run.drawnDepth = c.depth;
            }
        }
    }
    return run;
}

class LightChange : public ::testing::TestWithParam<float> {};

// Paused or not, speed 2 takes half a second of real time each way, draws the image over the
// whole screen without leaving its colour behind, kills running tweens at the load and
// remembers the scene it left.
TEST_P(LightChange, FadesInLoadsFadesOutInRealTime) {
    SceneFlowWorld w;
    w.Enter("Cover");
    TimeManager::set_scale(GetParam());
    engine::GUI::set_color(engine::Color(1, 0, 0, 1));
    engine::GUI::set_depth(7);
    bool tweenRan = false;
    engine::Tweens::DelayedCall(5.0f, [&] { tweenRan = true; }, true);

    ChangeRun run = RunChange(w, "Garage");

    EXPECT_NEAR(run.loadedAfter, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(run.goneAfter, 1.0, 1.5 * kFrame);
    EXPECT_NEAR(run.drawnAlphaAtQuarter, 0.5f, 0.05f);  // 15 frames of 2/60 opacity
    EXPECT_EQ(run.drawnColor.r, 1.0f);
    EXPECT_EQ(run.drawnColor.g, 1.0f);
    EXPECT_EQ(run.drawnColor.b, 1.0f);
    EXPECT_EQ(run.drawnRect, engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())));
    EXPECT_EQ(run.drawnDepth, 0);
    EXPECT_EQ(engine::GUI::color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(engine::GUI::depth(), 7);
    EXPECT_EQ(w.Active(), "Garage");
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    EXPECT_EQ(engine::Tweens::TotalPlayingTweens(), 0);
    w.world.Advance(5.0);
    EXPECT_FALSE(tweenRan);
    EXPECT_EQ(w.world.log().Count(engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, LightChange, ::testing::Values(1.0f, 0.0f));

TEST(LightChangeOnce, ASecondChangeWhileOneRunsIsDropped) {
    SceneFlowWorld w;
    w.Enter("Cover");
    ChangeScene::StartChange("Garage", 2.0f);
    w.world.Step(10);
    ChangeScene::StartChange("ingame", 10.0f);
    ChangeScene* changer = w.Changer();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->loadName, "Garage");
    EXPECT_EQ(changer->addtime, 2.0f);
    w.world.Advance(1.5);
    EXPECT_EQ(w.Active(), "Garage");
    EXPECT_FALSE(w.world.log().Contains("Loaded scene ingame"));
    EXPECT_EQ(w.Changer(), nullptr);
}

// The game stays where it is, with a line saying why, instead of loading nothing.
TEST(LightChangeOnce, AMissingChangerTemplateLeavesTheGameInItsScene) {
    SceneFlowWorld w(R"({"isAsync": true})", /*withChanger=*/false);
    w.Enter("Cover");
    ChangeScene::StartChange("Garage", 2.0f);
    w.world.Advance(1.5);
    EXPECT_EQ(w.Active(), "Cover");
    EXPECT_EQ(w.Changer(), nullptr);
    EXPECT_TRUE(w.world.log().Contains("no \"changer\" template, staying in Cover", engine::LogType::Error));
}

}  // namespace
}  // namespace game::scenes_test
