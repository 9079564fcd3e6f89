#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// Launches of the shipped game from its first scene, one data folder kept between them.
class SplashLaunch : public ::testing::Test {
protected:
    ~SplashLaunch() override { engine::Content::SetRoot({}); }

    // The scenes one launch of `seconds` loaded, in order, as a fresh process would run it.
    std::vector<std::string> Launch(double seconds) {
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        CorvaneAdsManagers::isBannerWantShowNow = false;
        CorvaneAdsManagers::bannerLoaded = false;
        PromotSystem::PromotSystemManagers::firstInit = true;
        PromotMoreGamesList::cachePreReadyToShow = false;
        PromotMoreGamesList::minWaitForInit = 2.0f;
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

}  // namespace
}  // namespace game
