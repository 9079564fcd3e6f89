/*
 * Walks the shipped more-games window through its three tabs while a local server supplies the
 * games. The manager loads its game list first and then opens the window; after that the test taps
 * the tabs and waits for their lists to fill. Answers can take many frames, so steps that depend
 * on them go through RunUntil, which runs the world until a condition holds. Widgets are found by
 * their path in the scene, so the test relies on the object names in the template.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "promotion/moregames/PromotMoregames.h"
#include "tests/promotion/ServerFixtures.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace game::PromotSystem {
namespace {

using engine::GameObject;
using test_support::LocalPromotionServer;

// The shipped tabbed window, opened by the manager against the local promotion server.
class MoreGamesWindow : public ::testing::Test {
protected:
    // The in-action flag is static, so it is cleared both before and after a test: a request left
    // open by one must not carry over into the next.
    MoreGamesWindow() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        ServerConnector::_inActioning = false;
        engine::Application::SetPersistentDataPath(data.path().string());
    }
    ~MoreGamesWindow() override {
        ServerConnector::_inActioning = false;
        engine::Content::SetRoot({});
    }
    bool RunUntil(const std::function<bool()>& done) { return test_support::RunFramesUntil(world, done, 20.0); }
    // Gives null for a missing object as well as for a missing component, so callers assert before
    // use.
    template <class T>
    T* Find(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A parent that is switched off hides the object too, and a missing object counts as not
    // shown.
    bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }

    engine::testing::TempFolder data;
    engine::testing::World world;
};

TEST_F(MoreGamesWindow, GridThenPagesOfTheOtherGamesThenThePagedStrip) {
    LocalPromotionServer server;
    test_support::UseServer(server);
    PromotSystemManagers* m = test_support::StartTemplateManager(world);
    world.Step(1);
    ASSERT_TRUE(RunUntil([&] { return m->hasLoadPromotGameList(); }));
    const size_t promoted = m->promotGames.size();
    // The pager is later stepped to its second page and the second dot is read, so a single game
    // would not do.
    ASSERT_GE(promoted, 2u);

    ASSERT_TRUE(m->OpenPromotMoreGames(false));
    EXPECT_TRUE(m->InShowingPromotMoregames());
    auto* window = dynamic_cast<PromotMoregames*>(m->currentPromotMoregames.get());
    ASSERT_NE(window, nullptr);
    const std::string pages = "PromotMoregames(Clone)/Pages/";
    auto* games = Find<PromotScrollList>(pages + "GamesPage/List");
    ASSERT_NE(games, nullptr);
    ASSERT_TRUE(RunUntil([&] { return games->infos.size() == promoted; }));
    EXPECT_EQ(games->items.size(), promoted);
    EXPECT_EQ(window->currentTap.tapIndex, 0);

    // "More": the other games come two at a time on each load-more tap.
    window->taps[1].tapButton->InvokeClickEvent();
    auto* more = Find<PromotScrollList>(pages + "MorePage/Frame/List");
    ASSERT_NE(more, nullptr);
    std::vector<size_t> counts;
    // The first pass only waits, since tapping the tab starts the first load. The list is expected
    // to grow from 0 to 2, 4 and then 5; the fourth pass leaves room for an answer that adds
    // nothing and only marks the end.
    for (int page = 0; page < 4 && !more->hasLoadAllContent; ++page) {
        const size_t before = more->infos.size();
        if (page > 0) more->LoadNextPage();
        ASSERT_TRUE(RunUntil([&] { return more->infos.size() > before || more->hasLoadAllContent; })) << page;
        // An answer without new games is not recorded, so `counts` holds no zero.
        if (more->infos.size() > before) counts.push_back(more->infos.size() - before);
        if (!more->hasLoadAllContent) {
            EXPECT_TRUE(Shown(pages + "MorePage/Footer/LoadMore")) << page;
        }
    }
    if (!more->hasLoadAllContent) {
        more->LoadNextPage();
        ASSERT_TRUE(RunUntil([&] { return more->hasLoadAllContent; }));
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 1}));
    EXPECT_TRUE(Shown(pages + "MorePage/Footer/AllLoaded"));
    EXPECT_FALSE(Shown(pages + "MorePage/Footer/LoadMore"));

    // "Top": one promoted game a page, a dot each.
    window->taps[2].tapButton->InvokeClickEvent();
    auto* pager = Find<PromotScrollListPageSelect>(pages + "TopPage/Strip/List");
    auto* dots = Find<PromotScrollListPagePoint>(pages + "TopPage/Dots");
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(dots, nullptr);
    ASSERT_TRUE(RunUntil([&] { return pager->maxPage() == static_cast<int>(promoted); }));
    world.Step(2);
    EXPECT_EQ(dots->pointList.size(), promoted);
    pager->PageStep(1);
    // Both conditions are needed: just after the step the strip may not be snapping yet, while it
    // still stands at its start offset.
    ASSERT_TRUE(RunUntil([&] { return !pager->inSnapingPosition() && pager->Getter() != pager->initOffset; }));
    // One step moves the strip by one page offset, and page index 1 lights the second dot.
    EXPECT_FLOAT_EQ(pager->nowValue(), pager->pageOffset);
    EXPECT_EQ(dots->pointList[1]->sprite, dots->spriteOn);

    window->Close();
    world.Step(1);
    EXPECT_FALSE(m->InShowingPromotMoregames());
}

}  // namespace
}  // namespace game::PromotSystem
