/*
 * Plays the promotion of other games in the shipped game against a local server, with that server
 * in good order, slow, or refusing. A test starts the server first, then launches the game against
 * it, and passes a sampling function to the run. That function notes what is on show while the
 * script plays, because lists, pages and looks come and go before the script ends; the verdicts
 * are drawn from the notes afterwards. What a game leaves in the data folder and in the server's
 * records carries over from one launch to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "promotion/windows/PromotDetailFillItem.h"
#include "promotion/wire/PromotResourceType.h"
#include "services/SDKManager.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/ServedGame.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using engine::GameObject;
using PromotSystem::PromotDetailFillItem;
using PromotSystem::PromotSystemManagers;
using test_support::LocalPromotionServer;
using test_support::ServedGame;

// The views of a list share one name, so this path stands for all of them and is used with
// FindAll.
const std::string kList = "PromotMoreGamesList/Root/Panel/Games/List/Viewport/Content/Items/GameView(Clone)";
const std::string kWindow = "PromotMoregames(Clone)";
// Made from kWindow, so it must come after it: constants in one file are initialised from top to
// bottom.
const std::string kPages = kWindow + "/Pages/";
const std::string kGames = kPages + "GamesPage/List/Viewport/Content/Items/GameView(Clone)";
const std::string kMore = kPages + "MorePage/Frame/List";
const std::string kFooter = kPages + "MorePage/Footer/";

// Shown means only that Find returns an object for the path; its scale and place on the screen
// play no part.
bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }

template <class T>
T* Find(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// The games the views at `path` show, each only once its icon is there.
std::vector<std::string> GamesWithIcons(const std::string& path) {
    std::vector<std::string> names;
    for (GameObject* go : GameObject::FindAll(path)) {
        auto* view = go->GetComponent<PromotDetailFillItem>();
        // Each condition guards the next, so a view still being filled is passed over instead of
        // read through a null pointer or an empty list.
        if (view && view->gameInfo && !view->imageInfos.empty() && view->imageInfos[0].image &&
            view->imageInfos[0].image->sprite)
            names.push_back(view->gameInfo->name);
    }
    return names;
}

// Views fill over a few frames: the fullest look is the one to judge.
void KeepLonger(std::vector<std::string>& kept, std::vector<std::string> now) {
    // Only a longer look replaces the kept one. With two names kept, three replace them, and the
    // empty look after the list closes changes nothing.
    if (now.size() > kept.size()) kept = std::move(now);
}

std::vector<std::string> NamesOf(const PromotSystem::PromotGameList& games) {
    std::vector<std::string> names;
    for (const auto& g : games) names.push_back(g->name);
    return names;
}

// The counts by which a list grew, from its sizes frame by frame.
std::vector<size_t> Growth(const std::vector<size_t>& sizes) {
    // Sizes 0, 0, 2, 2, 4, 5 give 2, 2, 1. Shrinking adds no step, and neither does the first
    // size, so the record must begin before the first games arrive.
    std::vector<size_t> steps;
    for (size_t i = 1; i < sizes.size(); ++i)
        if (sizes[i] > sizes[i - 1]) steps.push_back(sizes[i] - sizes[i - 1]);
    return steps;
}

// The shipped game driven by the play scripts tests/play/more-games*.txt against the local
// promotion server: every tap lands on a laid-out button at its place on the screen.
class MoreGamesPlay : public ::testing::Test {
protected:
    ~MoreGamesPlay() override {
        // The game was built on the server, so it goes first, and the content root is reset only
        // when no game is left.
        game.reset();
        engine::Content::SetRoot({});
    }

    void StartServer(const LocalPromotionServer::Options& options = {}) {
        server = std::make_unique<LocalPromotionServer>(options);
        ASSERT_TRUE(server->ok()) << server->error();
    }
    void Launch(const std::string& script, const std::string& scene = {}) {
        // Without this the old game would still be alive while the new one is built, both on the
        // same data folder.
        game.reset();
        auto options = test_support::ShippedGame(data);
        // An empty name leaves the launch without a script, so the game runs with no taps from
        // one.
        if (!script.empty()) options.scriptFile = test_support::PlayScriptPath(script);
        options.startScene = scene;
        game = std::make_unique<ServedGame>(*server, options);
        ASSERT_TRUE(game->ok());
    }
    static PromotSystemManagers* Manager() { return PromotSystemManagers::Instance(); }
    // A list that is not there counts as 0, the same as an empty one, so callers that care check
    // Shown(kMore) first.
    size_t MoreCount() {
        auto* more = Find<PromotSystem::PromotScrollList>(kMore);
        return more ? more->infos.size() : 0;
    }

    engine::testing::TempFolder data;
    std::unique_ptr<LocalPromotionServer> server;
    std::unique_ptr<ServedGame> game;
};

TEST_F(MoreGamesPlay, AReturningPlayerSeesTheCachedListThenTheTabbedWindowAndAGamesStorePage) {
    StartServer();
    // The first launch (Help, for a new player) fetches the list dialog's icons into the cache.
    Launch("");
    ASSERT_TRUE(game->RunUntil([] {
        PromotMoreGamesList* list = PromotMoreGamesList::instance.get();
        return list && list->readyToShow();
    })) << "the first launch never readied the list dialog";
    const std::vector<std::string> firstFetches = server->Downloads();
    // This saved mark is what the second launch finds in the folder, and it makes the player a
    // returning one.
    ASSERT_EQ(engine::Prefs::GetInt("hasStartUpBefore", 0), 1);

    // Captured only from here, so messages of the first launch are not judged.
    engine::LogCapture log;
    const size_t fetchesBefore = firstFetches.size();
    // The record of opened addresses is static and may hold entries from earlier, so the test
    // counts from its present size.
    const size_t urlsBefore = engine::Application::openedURLs().size();
    Launch("more-games.txt");

    std::vector<std::string> promoted, listShown, gridShown;
    bool splashListClosedToCover = false, promotLook = false, shook = false;
    std::vector<size_t> moreSizes;
    bool allLoaded = false, loadMoreAfterAll = false;
    int topPages = 0, topPage = -1;
    bool dotFollows = false;
    auto each = [&] {
        PromotSystemManagers* m = Manager();
        // Taken once, as soon as the manager has its list; later frames leave it alone.
        if (m && promoted.empty() && m->hasLoadPromotGameList()) promoted = NamesOf(m->promotGames);
        if (ActiveScene() == "SplashScreen") KeepLonger(listShown, GamesWithIcons(kList));
        // Needs the list to have been seen with icons before, since a list that never appeared is
        // absent from the Cover too.
        if (ActiveScene() == "Cover" && !Shown(kList) && !listShown.empty()) splashListClosedToCover = true;
        if (ActiveScene() == "Cover" && !Shown(kWindow)) {
            // One frame with the promotion look is enough. Frames with the window open are left
            // out.
            promotLook = promotLook || (Shown("Canvas/MoreGames/Promot") && !Shown("Canvas/MoreGames/Publisher"));
            if (GameObject* gift = GameObject::Find("Canvas/MoreGames/Gift"))
                shook = shook || std::abs(gift->transform()->localEulerAngles().z) > 1.0f;
        }
        KeepLonger(gridShown, GamesWithIcons(kGames));
        // Recorded only while the list is there, so the closed window does not add zeros to the
        // sizes.
        if (Shown(kMore)) moreSizes.push_back(MoreCount());
        if (Shown(kFooter + "AllLoaded")) {
            allLoaded = true;
            loadMoreAfterAll = loadMoreAfterAll || Shown(kFooter + "LoadMore");
        }
        auto* pager = Find<PromotSystem::PromotScrollListPageSelect>(kPages + "TopPage/Strip/List");
        auto* dots = Find<PromotSystem::PromotScrollListPagePoint>(kPages + "TopPage/Dots");
        if (pager && dots) {
            topPages = pager->maxPage();
            // Starting from -1, page 0 is judged first, then page 1 after the swipe. Each new
            // highest page overwrites dotFollows, so the final value speaks for the last page
            // reached.
            if (pager->nowPage() > topPage) {
                topPage = pager->nowPage();
                const auto& points = dots->pointList;
                dotFollows = topPage < static_cast<int>(points.size()) && points[topPage]->sprite == dots->spriteOn;
            }
        }
    };
    // Both conditions are needed: the window is also absent before it opens, and the script may
    // end while it is still up.
    ASSERT_TRUE(game->RunUntil([] { return ServedGame::ScriptFinished() && !Shown(kWindow); }, 90, each))
        << "the script stopped short; the scene is " << ActiveScene();

    // Stops the test on an empty list, with which the comparisons below could pass for nothing.
    ASSERT_EQ(promoted.size(), 3u);
    EXPECT_EQ(listShown, promoted) << "the splash's list shows the promoted games, icons and all";
    // The icons came in the first launch and not again.
    const std::vector<std::string> all = server->Downloads();
    // The server lives through both launches and its record only grows, so the entries from
    // fetchesBefore onward belong to the second. With 7 before, entries 7 and up are new.
    const std::vector<std::string> secondFetches(all.begin() + static_cast<long>(fetchesBefore), all.end());
    for (const auto& g : Manager()->promotGames) {
        auto icon = g->GetResource(PromotSystem::PromotResourceType::Icon, true);
        ASSERT_NE(icon, nullptr) << g->name;
        const std::string path = "/files/" + icon->name;
        EXPECT_EQ(std::count(firstFetches.begin(), firstFetches.end(), path), 1) << path;
        EXPECT_EQ(std::count(secondFetches.begin(), secondFetches.end(), path), 0) << path;
    }
    EXPECT_TRUE(splashListClosedToCover);

    EXPECT_TRUE(promotLook) << "the Cover's button in its promotion look";
    EXPECT_TRUE(shook) << "its gift shakes";
    EXPECT_EQ(gridShown, promoted) << "\"Games\" holds the promoted games";
    // Five games in all: two full loads and a last one with the single game left over.
    EXPECT_EQ(Growth(moreSizes), (std::vector<size_t>{2, 2, 1})) << "\"More\": the other games two at a time";
    EXPECT_TRUE(allLoaded);
    EXPECT_FALSE(loadMoreAfterAll);
    EXPECT_EQ(topPages, 3) << "\"Top\": a page per promoted game";
    EXPECT_EQ(topPage, 1) << "the swipe turned one page";
    EXPECT_TRUE(dotFollows) << "its dot lights up";

    // The game tap: its store page, and the click with the game's id at the server.
    const auto& urls = engine::Application::openedURLs();
    ASSERT_EQ(urls.size(), urlsBefore + 1);
    const auto* m = Manager();
    auto tapped = std::find_if(m->promotGames.begin(), m->promotGames.end(), [&](const auto& g) {
        // Takes what follows "id=" in the game's own address and looks for it in the opened one,
        // so the rest of the two addresses may differ.
        return urls.back().find(g->url.substr(g->url.find("id=") + 3)) != std::string::npos;
    });
    ASSERT_NE(tapped, m->promotGames.end()) << urls.back();
    ASSERT_TRUE(game->RunUntil([&] {
        for (const auto& r : server->Requests())
            if (r.value("path", "") == "/statistic/resource/click" &&
                r.value("body", "").find("\"" + (*tapped)->game_id + "\"") != std::string::npos)
                return true;
        return false;
    }, 10)) << "the click never reached the server";
    EXPECT_EQ(ActiveScene(), "Cover");
    for (const std::string& e : log.Messages(engine::LogType::Error))
        EXPECT_EQ(e.find("Input script"), std::string::npos) << e;
}

// Pages that come slowly: the window shows what is loading until each page is there, and the
// load-more button is not offered twice meanwhile.
TEST_F(MoreGamesPlay, UnderASlowServerTheLoadingObjectsShowUntilThePagesCome) {
    LocalPromotionServer::Options slow;
    slow.fault = "slow";
    slow.slowSeconds = 1.5;
    StartServer(slow);
    Launch("more-games-slow.txt", "Cover");
    engine::LogCapture log;

    struct Frame {
        size_t count;
        bool empty, loading, loadMore;
    };
    std::vector<Frame> frames;
    // Keeps the count and the three footer and frame objects of the same moment together, so that
    // they can be compared later for each count.
    auto each = [&] {
        if (!Shown(kMore)) return;
        frames.push_back({MoreCount(), Shown(kPages + "MorePage/Frame/Empty"), Shown(kFooter + "Loading"),
                          Shown(kFooter + "LoadMore")});
    };
    ASSERT_TRUE(game->RunUntil([] { return ServedGame::ScriptFinished() && !Shown(kWindow); }, 90, each))
        << "the script stopped short";

    // Each load: frames with the old count showing what is loading (the first page has no list
    // yet, so the empty text stands in), then the new count with the loading object gone.
    std::vector<size_t> sizes;
    for (const Frame& f : frames) sizes.push_back(f.count);
    ASSERT_EQ(Growth(sizes), (std::vector<size_t>{2, 2, 1}));
    // 0, 2 and 4 are the counts held while a load is on its way; they grow to 2, 4 and 5.
    for (size_t before : {0u, 2u, 4u}) {
        SCOPED_TRACE(before);
        int waiting = 0;
        for (const Frame& f : frames) {
            if (f.count != before) continue;
            if (before == 0 ? f.empty : f.loading) {
                ++waiting;
                EXPECT_FALSE(f.loadMore) << "no second load offered while one is on its way";
            }
        }
        // More than ten frames, so that a loading object flashing up for a frame or two does not
        // pass.
        EXPECT_GT(waiting, 10) << "frames showing the load";
    }
    for (const Frame& f : frames) {
        // At 5 the list is complete, so nothing may still show as loading.
        if (f.count == 5) {
            EXPECT_FALSE(f.loading);
        }
    }
    for (const std::string& e : log.Messages(engine::LogType::Error))
        EXPECT_EQ(e.find("Input script"), std::string::npos) << e;
}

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
        // Overwritten in every frame until an address is opened, then left alone, so it keeps the
        // state of the last frame before the page opened.
        if (engine::Application::openedURLs().size() == urlsBefore) refusedBeforeTheTap = refused;
        // A single frame with the wrong look is enough to fail, even if the button changes back.
        if (Shown("Canvas/MoreGames/Promot") || !Shown("Canvas/MoreGames/Publisher")) promotLook = true;
    };
    ASSERT_TRUE(game->RunUntil([&] { return ServedGame::ScriptFinished() && engine::Application::openedURLs().size() > urlsBefore; },
                               30, each));
    // The condition is never met, so this simply lets the game run on; a window or a second page
    // that opens late would still be caught below.
    game->RunUntil([] { return false; }, 0.2, each);

    EXPECT_TRUE(refusedBeforeTheTap) << "the server's refusal came before the tap";
    EXPECT_FALSE(promotLook) << "\"Our games\" throughout";
    EXPECT_FALSE(Shown(kWindow));
    ASSERT_EQ(engine::Application::openedURLs().size(), urlsBefore + 1);
    const std::string& opened = engine::Application::openedURLs().back();
    // Either form of the publisher's page will do: the developer page by id or a "pub:" search.
    EXPECT_TRUE(opened.find("store/apps/dev?id=") != std::string::npos || opened.find("pub:") != std::string::npos)
        << opened;
    EXPECT_TRUE(log.Contains("Publisher Page:", engine::LogType::Log));
}

}  // namespace
}  // namespace game
