/*
 * Plays a scripted pair of taps on the level panel over the garage scene and checks that a locked
 * level stays shut while the first one loads. The script is written to a file before the host is
 * built, and the panel is pushed by hand after the first frame, in time for the taps at 1.0 and
 * 1.5 seconds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "ui/WidgetManager.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

// The level pages opened over the garage, and a tap on the first level starting it.
TEST(LevelSelectFlow, TappingTheFirstTileInTheGarageLoadsTheLevel) {
    engine::testing::TempFolder data;
    engine::LogCapture log;
    std::string script = data / "select.txt";
    std::ofstream(script) << "1.0 tapobject Canvas/LevelPanel(Clone)/Pager/Content/Tile_1\n"
                             "1.5 tapobject Canvas/LevelPanel(Clone)/Pager/Content/Tile_0\n";
    GameHost::Options o = test_support::ShippedGame(data);
    o.startScene = "Garage";
    o.scriptFile = script;
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        host.Run(1, 1.0 / 60.0);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
        // The garage's own Play button pushes the panel; here the panel stack is set up and
        // the panel pushed the way that button does.
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->set_tag("Parent");
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* stack = engine::GameObject::Create("WidgetManager")->AddComponent<WidgetManager>();
        ASSERT_NE(stack->Push(WidgetName::LevelPanel, true, true, false, false, true), nullptr);

        // With the first frame this makes 71 frames, about 1.18 seconds: past the tap on Tile_1
        // but before the one on Tile_0, so only the locked level has been tried.
        host.Run(70, 1.0 / 60.0);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage") << "a locked level does not start";
        // Stops at the log line, or after 480 frames, which is 8 seconds of game time.
        for (int i = 0; i < 60 * 8 && !log.Contains("Loaded scene ingame", engine::LogType::Log); ++i) host.Run(1, 1.0 / 60.0);
        EXPECT_TRUE(log.Contains("Loaded scene ingame", engine::LogType::Log));
        EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 1);
        // Messages that begin with "ApplicationLoadLevel" are tolerated here; other errors fail
        // the test.
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log))
            if (e.rfind("ApplicationLoadLevel", 0) != 0) ADD_FAILURE() << e;
    }
    // Cleared after the inner block, once the host is gone.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
