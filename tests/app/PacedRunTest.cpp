#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// A paced run of the shipped game against a promotion server that takes its time with every
// reply: the game's clock keeps to the wall clock, so the start-up chain (the flag, then the
// start-up count beside the promoted list: two replies' time) ends when the server's replies
// allow, at the same moment by the game's clock as by the wall's, as on a phone.
TEST(PacedRun, TheStartUpChainTakesTheWallTimeItsRepliesNeedByTheGamesClockToo) {
    test_support::LocalPromotionServer::Options slow;
    slow.fault = "slow";
    slow.slowSeconds = 0.5;
    test_support::LocalPromotionServer server(slow);
    ASSERT_TRUE(server.ok()) << server.error();
    engine::testing::TempFolder data;
    PromotSystem::PromotSystemManagers::firstInit = true;
    engine::LogCapture log;
    GameHost::Options options = test_support::ShippedGame(data);
    options.realtime = true;
    GameHost host(options);
    ASSERT_TRUE(host.ok());
    test_support::ConnectGameTo(server);

    // The game's clock starts with its first frame.
    const auto start = std::chrono::steady_clock::now();
    double wall = 0.0;
    while (!log.Contains("RequestPromotListSuccess:") && wall < 20.0) {
        host.Run(1, 1.0 / 60.0);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ASSERT_TRUE(log.Contains("RequestPromotListSuccess:")) << "the chain did not finish in 20 s";
    const double game = engine::Time::realtimeSinceStartup();
    // Two replies one after the other, half a second each.
    EXPECT_GE(wall, 1.0);
    EXPECT_LT(wall, 3.0);
    EXPECT_NEAR(game, wall, 0.1) << "the game's clock left the wall's";
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
