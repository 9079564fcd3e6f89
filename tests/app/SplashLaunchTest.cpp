#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotMoreGamesList.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"
#include "tests/support/ServedGame.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// Launches of the shipped game from its first scene, one data folder kept between them.
class SplashLaunch : public ::testing::Test {
protected:
    ~SplashLaunch() override { engine::Content::SetRoot({}); }

    // The scenes one launch of `seconds` loaded, in order, as a fresh process would run it.
    std::vector<std::string> Launch(double seconds) {
        test_support::FreshGameProcess();
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        GameHost host(o);
        EXPECT_TRUE(host.ok());
        host.Run(static_cast<long>(seconds * 60), 1.0 / 60.0);
        std::vector<std::string> scenes;
        for (const std::string& line : log.Messages(engine::LogType::Log))
            if (line.rfind("Loaded scene ", 0) == 0) scenes.push_back(line.substr(13));
        errors = log.Messages(engine::LogType::Error);
        hasStartUpBefore = engine::Prefs::GetInt("hasStartUpBefore", 0);
        return scenes;
    }

    engine::testing::TempFolder data;
    std::vector<std::string> errors;
    int hasStartUpBefore = 0;
};

TEST_F(SplashLaunch, FirstLaunchShowsHelpAndLaterOnesTheMenu) {
    EXPECT_EQ(Launch(20), (std::vector<std::string>{"SplashScreen", "Help"}));
    EXPECT_EQ(hasStartUpBefore, 1);
    EXPECT_EQ(Launch(20), (std::vector<std::string>{"SplashScreen", "Cover"}));
    for (const std::string& e : errors)
        EXPECT_EQ(e.find("SplashScreen"), std::string::npos) << e;
}

// A returning player whose promotion server answers sees the more-games list before the
// menu, and a tap on its Close button goes on to the menu.
TEST_F(SplashLaunch, AReturningPlayerClosesTheMoreGamesListAndReachesTheMenu) {
    test_support::LocalPromotionServer server;
    ASSERT_TRUE(server.ok()) << server.error();
    {
        GameHost host(test_support::ShippedGame(data));
        engine::Prefs::SetInt("hasStartUpBefore", 1);
    }
    test_support::FreshGameProcess();
    engine::LogCapture log;
    GameHost host(test_support::ShippedGame(data));
    ASSERT_TRUE(host.ok());
    test_support::ConnectGameTo(server);

    // Frames on game time, waiting on the network in between, until `done` or a wall-clock limit.
    auto runUntil = [&](const std::function<bool()>& done, double seconds) {
        return test_support::RunFramesUntil([&] { host.Run(1, 1.0 / 60.0); }, done, seconds);
    };
    auto shown = [] {
        PromotMoreGamesList* list = PromotMoreGamesList::instance.get();
        return list && list->InShowingPromotMoregameList();
    };
    ASSERT_TRUE(runUntil(shown, 20)) << "the list never showed";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SplashScreen");
    // The list waits for the player, however long that takes.
    host.Run(20 * 60, 1.0 / 60.0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SplashScreen");

    const std::string script = (data.path() / "close-list.txt").string();
    std::ofstream(script) << "0 tapobject PromotMoreGamesList/Root/Panel/Close\n";
    ASSERT_TRUE(engine::ScriptedInput::Load(script));
    EXPECT_TRUE(runUntil([] { return engine::SceneManager::GetActiveScene().name() == "Cover"; }, 10));
    host.Run(60, 1.0 / 60.0);  // the list fades out over half a second
    EXPECT_FALSE(shown());
    for (const std::string& e : log.Messages(engine::LogType::Error))
        EXPECT_EQ(e.find("UI tap"), std::string::npos) << e;
}

}  // namespace
}  // namespace game
