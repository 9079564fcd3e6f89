#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/ServedGame.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using engine::GameObject;
using test_support::LocalPromotionServer;
using test_support::ServedGame;

const std::string kWindow = "PromotMoregames(Clone)";

bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }

// The shipped game driven by the play scripts tests/play/more-games*.txt against the local
// promotion server: every tap lands on a laid-out button at its place on the screen.
class MoreGamesPlay : public ::testing::Test {
protected:
    ~MoreGamesPlay() override {
        game.reset();
        engine::Content::SetRoot({});
    }

    void StartServer(const LocalPromotionServer::Options& options = {}) {
        server = std::make_unique<LocalPromotionServer>(options);
        ASSERT_TRUE(server->ok()) << server->error();
    }
    void Launch(const std::string& script, const std::string& scene = {}) {
        game.reset();
        auto options = test_support::ShippedGame(data);
        if (!script.empty()) options.scriptFile = test_support::PlayScriptPath(script);
        options.startScene = scene;
        game = std::make_unique<ServedGame>(*server, options);
        ASSERT_TRUE(game->ok());
    }

    engine::testing::TempFolder data;
    std::unique_ptr<LocalPromotionServer> server;
    std::unique_ptr<ServedGame> game;
};

// A server that turns promotion off: the button keeps its other look, and opens the
// publisher's page instead of the window.
TEST_F(MoreGamesPlay, WithPromotionOffTheButtonKeepsItsOtherLookAndOpensThePublisherPage) {
    LocalPromotionServer::Options off;
    off.fault = "code2001";
    StartServer(off);
    engine::LogCapture log;
    const size_t urlsBefore = engine::Application::openedURLs().size();
    Launch("more-games-off.txt", "Cover");

    bool refusedBeforeTheTap = false, promotLook = false;
    auto each = [&] {
        const bool refused = log.Contains("RequestPromotFlagFail", engine::LogType::Error);
        if (engine::Application::openedURLs().size() == urlsBefore) refusedBeforeTheTap = refused;
        if (Shown("Canvas/MoreGames/Promot") || !Shown("Canvas/MoreGames/Publisher")) promotLook = true;
    };
    ASSERT_TRUE(game->RunUntil([&] { return ServedGame::ScriptFinished() && engine::Application::openedURLs().size() > urlsBefore; },
                               30, each));
    game->RunUntil([] { return false; }, 0.2, each);

    EXPECT_TRUE(refusedBeforeTheTap) << "the server's refusal came before the tap";
    EXPECT_FALSE(promotLook) << "\"Our games\" throughout";
    EXPECT_FALSE(Shown(kWindow));
    ASSERT_EQ(engine::Application::openedURLs().size(), urlsBefore + 1);
    const std::string& opened = engine::Application::openedURLs().back();
    EXPECT_TRUE(opened.find("store/apps/dev?id=") != std::string::npos || opened.find("pub:") != std::string::npos)
        << opened;
    EXPECT_TRUE(log.Contains("Publisher Page:", engine::LogType::Log));
}

}  // namespace
}  // namespace game
