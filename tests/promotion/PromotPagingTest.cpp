/*
 * Feeds page, promoted-list and replacement replies straight into the manager and checks how its
 * game lists change and which requesters get an answer. The first page with games fixes the window
 * size, later pages extend the list of other games, and an empty page ends the paging. A list
 * request waits in a cache until a whole window or the end is there, then is answered through its
 * callback, with a null list as the end mark. Installed promoted games are replaced by page games,
 * which wait in an addition list until the server's reply sorts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using T = PromotResourceType;
using test_support::PromotFixtureGames;

// What one requester heard: each answer's ids, "end" for the end mark.
struct Heard {
    std::vector<std::vector<std::string>> answers;
    // The returned function keeps a pointer to this object, so a Heard must stay in place for as
    // long as a request may call it. Null is noted as end, which keeps it apart from an empty
    // list, noted as {}.
    GetGameInfoRequest::Callback Callback() {
        return [this](const PromotGameList* games) {
            answers.push_back(games ? PromotFixtureGames::Ids(*games) : std::vector<std::string>{"end"});
        };
    }
};

// Replies handed to a manager directly; its own requests go nowhere (no frame runs them).
class PromotPaging : public ::testing::Test {
protected:
    // The in-action flag is static and outlives a test, so it is cleared here and again in the
    // destructor. The two kinds set last are what a replacement game must have to join the
    // promoted ones.
    PromotPaging() {
        PromotDebug::SetDebug(false);
        ServerConnector::_inActioning = false;
        engine::Application::SetPersistentDataPath(data.path().string());
        m = PromotFixtureGames::OfflineManager(world);
        m->promotListResourceTypes = {T::Icon, T::InterstitialHouseAd};
    }
    ~PromotPaging() override { ServerConnector::_inActioning = false; }

    static std::shared_ptr<PromotResponseBodyUnPromotGames> Page(const PromotGameList& games) {
        auto r = std::make_shared<PromotResponseBodyUnPromotGames>();
        r->code = "0000";
        r->games = games;
        return r;
    }
    // Ids are decimal text counted up from first: Games(4, 2) makes 4 and 5. An icon alone keeps a
    // game among the other games.
    static PromotGameList Games(int first, int count, const std::vector<T>& types = {T::Icon}) {
        PromotGameList games;
        for (int i = first; i < first + count; ++i) games.push_back(PromotFixtureGames::Game(std::to_string(i), types));
        return games;
    }

    engine::testing::TempFolder data;
    engine::testing::World world;
    PromotSystemManagers* m = nullptr;
};

TEST_F(PromotPaging, APageKeepsItsGamesWithTheKindsAskedFor) {
    PromotGameList page = Games(1, 10);
    // These are positions, not ids: emptying 2, 5 and 9 strips games 3, 6 and 10, so seven of the
    // ten stay while the page size is still taken as 10.
    for (int i : {2, 5, 9}) page[i]->resources.clear();
    m->RequestUnPromotListSuccess(Page(page));
    EXPECT_EQ(m->unPromotGamesPageElementCount, 10) << "counted before culling";
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames),
              (std::vector<std::string>{"1", "2", "4", "5", "7", "8", "9"}));
    EXPECT_EQ(m->unPromotGamesCurrentPage, 2);

    // A smaller page later keeps the size the first one fixed.
    m->RequestUnPromotListSuccess(Page(Games(20, 3)));
    EXPECT_EQ(m->unPromotGamesPageElementCount, 10);
    EXPECT_EQ(m->unPromotGamesCurrentPage, 3);
    EXPECT_EQ(m->unPromotGames.size(), 10u);
}

TEST_F(PromotPaging, AnEmptyPageEndsThePaging) {
    m->RequestUnPromotListSuccess(Page(Games(1, 2)));
    // The current page is 2 when the empty reply comes, which is the number in the log line. It
    // then becomes -1, the value that marks the end.
    m->RequestUnPromotListSuccess(Page({}));
    EXPECT_EQ(m->unPromotGamesCurrentPage, -1);
    EXPECT_TRUE(m->HasReachUnPromotListEnd());
    EXPECT_TRUE(world.log().Contains("RequestUnPromotListSuccess Reach End page :2"));
    m->RequestUnPromotListFromServer();
    EXPECT_TRUE(world.log().Contains("RequestUnPromotListFail:Has Reach The End", LogType::Error));
    EXPECT_FALSE(m->NeedLoadMore(0, 0, 10)) << "nothing more to load at the end";
    EXPECT_EQ(m->unPromotGames.size(), 2u);
}

TEST_F(PromotPaging, WindowsOfTheOtherGames) {
    // Five games in pages of two, paging finished.
    m->RequestUnPromotListSuccess(Page(Games(1, 2)));
    m->RequestUnPromotListSuccess(Page(Games(3, 2)));
    m->RequestUnPromotListSuccess(Page(Games(5, 1)));
    m->RequestUnPromotListSuccess(Page({}));
    ASSERT_EQ(m->unPromotGames.size(), 5u);
    struct Case {
        int start;
        std::vector<std::vector<std::string>> heard;
    };
    // The window is 2, so a start of 2 yields games 3 and 4. A full window is not followed by the
    // end mark here, even when paging is finished; a list learns of the end when it asks for a
    // window that cannot be filled.
    const std::vector<Case> cases = {
        {0, {{"1", "2"}}},
        {2, {{"3", "4"}}},
        {4, {{"5"}, {"end"}}},  // a tail, then the end mark
        {5, {{}, {"end"}}},     // exactly at the end: an empty list, then the mark
        {9, {{}, {"end"}}},     // past the end: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Heard heard;
        auto request = m->GetUnPromotGameInfos(world.Create("List"), heard.Callback(), c.start);
        EXPECT_TRUE(request->isDone());
        EXPECT_FALSE(request->callback);
        EXPECT_EQ(heard.answers, c.heard);
    }
    EXPECT_TRUE(m->cacheGetUnPromotGameInfosCallbacks.empty());
}

TEST_F(PromotPaging, ARequesterWaitsForAWholeWindowOrTheEnd) {
    Heard early, destroyed, throwing, after;
    engine::GameObject* gone = world.Create("Gone");
    // No page has come yet, so the window size is unknown and these three requests are cached. The
    // first page then sets the size to 3 and at the same time completes the window that starts at
    // 0.
    auto first = m->GetUnPromotGameInfos(world.Create("List"), early.Callback(), 0);
    m->GetUnPromotGameInfos(gone, destroyed.Callback(), 0);
    // The exception has to be caught and logged in the manager; otherwise it would escape from
    // RequestUnPromotListSuccess and the request would stay in the cache.
    auto bad = m->GetUnPromotGameInfos(world.Create("Bad"),
                                       [](const PromotGameList*) { throw std::runtime_error("list broke"); }, 0);
    EXPECT_TRUE(first->InRequesting());
    EXPECT_EQ(m->cacheGetUnPromotGameInfosCallbacks.size(), 3u);

    engine::Object::DestroyImmediate(gone);
    m->RequestUnPromotListSuccess(Page(Games(1, 3)));
    EXPECT_EQ(early.answers, (std::vector<std::vector<std::string>>{{"1", "2", "3"}}));
    EXPECT_TRUE(destroyed.answers.empty()) << "a destroyed requester is dropped without a call";
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(world.log().Contains("Invoke UnPromotGameInfosCallBack Error:list broke", LogType::Error));
    EXPECT_TRUE(m->cacheGetUnPromotGameInfosCallbacks.empty()) << "the throwing request is removed too";

    // Asking for the next window waits for a page (more than the three there are).
    auto next = m->GetUnPromotGameInfos(world.Create("List2"), after.Callback(), 3);
    EXPECT_TRUE(after.answers.empty());
    EXPECT_TRUE(world.log().Contains("RequestUnPromotListFromServer : target Page 2"));
    m->RequestUnPromotListSuccess(Page(Games(4, 1)));
    EXPECT_TRUE(after.answers.empty()) << "one game is not a window of three, and the end is not reached";
    m->RequestUnPromotListSuccess(Page({}));
    EXPECT_EQ(after.answers, (std::vector<std::vector<std::string>>{{"4"}, {"end"}}));
    EXPECT_TRUE(next->isDone());
}

TEST_F(PromotPaging, AnEmptyFirstPageStillAnswersTheWaitingLists) {
    Heard heard;
    m->GetUnPromotGameInfos(world.Create("List"), heard.Callback(), 0);
    m->RequestUnPromotListSuccess(Page({}));
    EXPECT_EQ(m->unPromotGamesPageElementCount, -1);
    EXPECT_EQ(heard.answers, (std::vector<std::vector<std::string>>{{}, {"end"}}));
}

TEST_F(PromotPaging, ThePromotedListReachesRequestersAfterAPageReply) {
    Heard heard;
    // Made before the list is there, so the request is cached. The reply that fills the list
    // leaves it waiting, and the next page reply goes through the waiting requests.
    auto request = m->GetPromotGameInfos(world.Create("List"), heard.Callback());
    auto list = std::make_shared<PromotResponseBodyOnPromotGames>();
    list->code = "0000";
    list->inner_games = Games(101, 2, {T::Icon, T::InterstitialHouseAd});
    m->RequestPromotListSuccess(list);
    ASSERT_EQ(m->promotGames.size(), 2u);
    EXPECT_TRUE(heard.answers.empty()) << "the promoted-list reply itself answers nobody";
    EXPECT_FALSE(request->isDone());

    m->RequestUnPromotListSuccess(Page(Games(1, 2)));
    EXPECT_EQ(heard.answers, (std::vector<std::vector<std::string>>{{"101", "102"}}));
    EXPECT_TRUE(request->isDone());

    // Asked once the list is there, it is answered at once.
    Heard late;
    EXPECT_TRUE(m->GetPromotGameInfos(world.Create("Late"), late.Callback())->isDone());
    EXPECT_EQ(late.answers.size(), 1u);
}

TEST_F(PromotPaging, InstalledGamesArePairedWithPageGamesInOrder) {
    const PromotGameList installed = Games(101, 3);
    Heard heard;
    m->GetPromotGameInfos(world.Create("List"), heard.Callback());
    // Installed and replacement games are paired in order: 1 stands in for 101, 2 for 102 and
    // later 3 for 103. Taking a game off one list without its partner would shift the pairs behind
    // it.
    m->promotGames_Installed = installed;
    m->promotGames = Games(103, 1, {T::Icon, T::InterstitialHouseAd});

    // Two games come for the three installed ones; the third waits for a later page.
    m->RequestUnPromotListSuccess(Page(Games(1, 2)));
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Addition), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(m->unPromotGames.empty());
    EXPECT_TRUE(world.log().Contains("Replace Promot Target :" + installed[0]->ToString() + " with :"));
    EXPECT_TRUE(heard.answers.empty()) << "the promoted list waits for the replacement reply";
    m->RequestUnPromotListSuccess(Page(Games(3, 2)));
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Addition), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), std::vector<std::string>{"4"});

    // The reply: game 2 with every promoted kind, game 1 lacking one, game 3 not answered.
    auto reply = std::make_shared<PromotResponseBodyAdditionPromotGames>();
    reply->code = "0000";
    // The results come out of order, so partners have to be found by id. Game 2 has both kinds and
    // joins the promoted games, taking 102 off the installed list. Game 1 lacks the interstitial
    // and goes to the end of the other games, taking 101 off. What is left is 3 with its partner
    // 103.
    reply->results = {PromotFixtureGames::Game("2", {T::Icon, T::InterstitialHouseAd}),
                      PromotFixtureGames::Game("1", {T::Icon}), PromotFixtureGames::Game("77", {T::Icon})};
    m->RequestAdditionResourceSuccess(reply);
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames), (std::vector<std::string>{"103", "2"}));
    EXPECT_EQ(m->promotGames.back()->resources.size(), 2u) << "the replacement takes the reply's resources";
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), (std::vector<std::string>{"4", "1"}));
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Addition), std::vector<std::string>{"3"});
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Installed), std::vector<std::string>{"103"})
        << "each result takes its own installed partner";
    EXPECT_TRUE(world.log().Contains("Unknow Addition Game Id:77", LogType::Error));
    EXPECT_EQ(heard.answers, (std::vector<std::vector<std::string>>{{"103", "2"}}));

    // A failed request gives the waiting ones back to the front of the other games.
    m->RequestAdditionResourceFail("www.Error:gone");
    EXPECT_TRUE(m->promotGames_Addition.empty());
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), (std::vector<std::string>{"3", "4", "1"}));
    // The failure moves game 3 back but leaves its partner 103 on the installed list.
    EXPECT_EQ(m->promotGames_Installed.size(), 1u);
}

}  // namespace
}  // namespace game::PromotSystem
