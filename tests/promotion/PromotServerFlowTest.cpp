/*
 * Drives a whole promotion manager against a local server and checks what it requests, what it
 * reports and how its game lists change. A test usually starts a server, points the code at it
 * with Use, starts the manager and then steps frames until a condition holds. The conditions read
 * three sources: the manager's own fields, the captured log and the requests the server recorded.
 * Some state lives outside the fixture, such as the device's package list and the connector's busy
 * flag, so it is reset on both sides of a test. Waits that look for a log line need the log
 * cleared first when a test starts more than one manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/promotion/PromotFixtureGames.h"
#include "tests/promotion/ServerFixtures.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using test_support::LocalPromotionServer;
using test_support::PromotFixtureGames;
using test_support::ServerFixtures;
using T = PromotResourceType;
using Answers = std::vector<std::vector<std::string>>;

// These paths are compared for equality with the recorded request paths, and some also name the
// path a server is told to fail.
constexpr const char* kPageApi = "/game/promote/inactive/list";
constexpr const char* kListApi = "/game/promote/active/list";
constexpr const char* kResourceApi = "/game/resource/list";
constexpr const char* kClickApi = "/statistic/resource/click";
constexpr const char* kShowApi = "/statistic/resource/show";

// Builds new settings on each call, so they carry just the packages given here and not those of an
// earlier call.
void Install(const std::vector<std::string>& packages) {
    engine::AndroidSettings device;
    device.installedPackages = packages;
    engine::AndroidBridge::Current().Configure(device);
}

// Gives the inactive games 201 and 202 every kind the promoted list asks for.
void EveryKindFor(nlohmann::ordered_json& catalog, const std::vector<std::string>& ids) {
    // The position in the array is the resource type, so the order matters: index 0 is the icon
    // and index 4 the clip.
    const char* files[] = {"icon_101.png", "interstitial_101.png", "rectangle_101.png", "fullscreen_101.png",
                           "clip.final.mp4"};
    for (auto& g : catalog["games"]) {
        const std::string id = g["game_id"];
        // Games that were not named keep the resources the catalogue gave them.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        g["resources"] = nlohmann::ordered_json::array();
        // The resource id is the game id followed by the type digit, so game 201 gets "2010" to
        // "2014".
        for (int type = 0; type < 5; ++type)
            g["resources"].push_back({{"resource_id", id + std::to_string(type)}, {"resource_type", type},
                                      {"file", files[type]}});
    }
}

class PromotServerFlow : public ::testing::Test {
protected:
    PromotServerFlow() {
        // The flag is static and outlives a test, so a test that stops in the middle of a request
        // could otherwise affect the next one.
        ServerConnector::_inActioning = false;
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(data.path().string());
        Install({});
    }
    ~PromotServerFlow() override {
        ServerConnector::_inActioning = false;
        Install({});
    }

    // May be called again while a manager runs; BadPagesLeaveTheListsAsTheyWere does so to have
    // the next page answered by another server.
    void Use(const LocalPromotionServer& server) { test_support::UseServer(server); }
    PromotSystemManagers* StartManager() { return test_support::StartTemplateManager(world); }
    // Returns whether the condition was met before the limit, so callers assert on the result
    // unless they only want time to pass.
    bool RunUntil(const std::function<bool()>& done, double seconds = 15.0) {
        return test_support::RunFramesUntil(world, done, seconds);
    }
    // Frames until the game's clock reaches `seconds` of unscaled time.
    void RunToTime(float seconds) {
        // Waiting for a clock value instead of a number of frames keeps the tests independent of
        // the frame time they set.
        ASSERT_TRUE(RunUntil([&] { return engine::Time::unscaledTime() >= seconds; }, 60.0));
    }
    // Copies the matching records in the order the server lists them, which lets tests compare
    // pages and statuses as sequences.
    static std::vector<nlohmann::json> Requests(const LocalPromotionServer& server, const std::string& path) {
        std::vector<nlohmann::json> out;
        for (auto& r : server.Requests())
            if (r.value("path", "") == path) out.push_back(r);
        return out;
    }
    static size_t Count(const LocalPromotionServer& server, const std::string& path) {
        return Requests(server, path).size();
    }
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing here. Calling value() on such a result would still throw, so callers expect a
    // proper object.
    static nlohmann::json Body(const nlohmann::json& request) {
        return nlohmann::json::parse(request.value("body", ""), nullptr, false);
    }

    // Members are destroyed in reverse order, so the world and its objects go before the folder
    // that holds their data.
    engine::testing::TempFolder data;
    engine::testing::World world;
};

// A scroll list's way of asking: from 0, then from the number of games it has.
struct PagingList {
    // One entry per answered request. The end mark adds no entry, it only sets ended.
    Answers answers;
    bool ended = false;
    int received = 0;
    bool waiting = false;
    void Ask(PromotSystemManagers* m, engine::GameObject* item) {
        // Set before the call because the callback may run inside it; setting it afterwards would
        // overwrite the callback's false and the list would never ask again. The callback keeps
        // this pointer, so the list must outlive the request.
        waiting = true;
        m->GetUnPromotGameInfos(item, [this](const PromotGameList* games) {
            // A null list means there are no more games. The waiting flag stays true here, so
            // callers have to look at ended as well.
            if (!games) {
                ended = true;
                return;
            }
            answers.push_back(PromotFixtureGames::Ids(*games));
            // The running total is the start index of the next request: after {201, 202} and {203,
            // 204} it is 4.
            received += static_cast<int>(games->size());
            waiting = false;
        }, received);
    }
};

// Five games at two per page give answers of 2, 2 and 1. A fourth page is still requested, and
// after it the list hears the null end mark and the manager's page number becomes -1.
TEST_F(PromotServerFlow, TheOtherGamesArriveInPagesThenTheEndMark) {
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    engine::GameObject* item = world.Create("List");
    PagingList list;
    world.Step(1);     // the first frame starts the conversation afresh
    list.Ask(m, item);  // before any page: it waits for the first one
    // The condition also does the work: once an answer has arrived it asks for the next page, so
    // one request of the list is open at a time.
    ASSERT_TRUE(RunUntil([&] {
        if (!list.waiting && !list.ended) list.Ask(m, item);
        return list.ended;
    }));
    EXPECT_EQ(list.answers, (Answers{{"201", "202"}, {"203", "204"}, {"205"}}));
    EXPECT_EQ(m->unPromotGamesCurrentPage, -1);

    std::vector<std::string> pages;
    for (const auto& r : Requests(server, kPageApi)) pages.push_back(Body(r).value("page", "?"));
    EXPECT_EQ(pages, (std::vector<std::string>{"1", "2", "3", "4"})) << "each page asked once";
}

TEST_F(PromotServerFlow, ASecondAnswerToAPageIsDropped) {
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    // The page number names the next page to ask for, so 2 means that page 1 has been stored.
    ASSERT_TRUE(RunUntil([&] { return m->unPromotGamesCurrentPage == 2; }));
    // Two requests for page 2: the second is told to wait for the first, yet goes out too,
    // and both are answered.
    m->RequestUnPromotListFromServer();
    m->RequestUnPromotListFromServer();
    EXPECT_TRUE(world.log().Contains("RequestUnPromotListFail:Wait For Last One Request", LogType::Error));
    // Three requests are one for page 1 and two for page 2. The first answer to page 2 moves the
    // number to 3.
    ASSERT_TRUE(RunUntil([&] { return Count(server, kPageApi) == 3 && m->unPromotGamesCurrentPage == 3; }));
    // The condition is never true, so this simply lets half a second pass for the second answer.
    // If it were accepted, the page number would move on or 203 and 204 would appear twice.
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(m->unPromotGamesCurrentPage, 3);
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), (std::vector<std::string>{"201", "202", "203", "204"}));
}

// Game 101 is installed, so 201 is taken from the other games and its resources are requested.
// With all five kinds it joins the end of the promoted list; with one missing it goes back to the
// end of the other games, which is why the second case expects 202 before 201.
TEST_F(PromotServerFlow, AnInstalledPromotedGameIsReplacedByAGameWithEveryPromotedKind) {
    struct Case {
        const char* name;
        bool everyKind;
        std::vector<std::string> promoted, unpromoted;
    };
    const std::vector<Case> cases = {
        {"every kind: promoted", true, {"102", "103", "201"}, {"202"}},
        {"a kind missing: back to the other games", false, {"102", "103"}, {"202", "201"}},
    };
    Install({"com.example.harbourtruck"});  // game 101
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerFixtures fixtures([&](nlohmann::ordered_json& catalog) {
            if (c.everyKind) EveryKindFor(catalog, {"201"});
        });
        LocalPromotionServer server(fixtures.Serving());
        Use(server);
        // Without this the second case would find the first case's success line and stop waiting
        // at once.
        world.log().Clear();
        PromotSystemManagers* m = StartManager();
        // The line appears in both cases: it tells that the request succeeded, not that the game
        // was accepted.
        ASSERT_TRUE(RunUntil([&] { return world.log().Contains("RequestAdditionResourceSuccess:"); }));
        EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames), c.promoted);
        EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), c.unpromoted);
        EXPECT_TRUE(m->promotGames_Installed.empty());
        EXPECT_TRUE(m->promotGames_Addition.empty());
        const auto asked = Requests(server, kResourceApi);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(Body(asked[0])["game_ids"][0].value("game_id", ""), "201");
        // The replacement was appended, so back() is game 201 with its types 0 to 4.
        if (c.everyKind) EXPECT_EQ(m->promotGames.back()->resources.size(), 5u);
        // The old manager gets a frame to go away before the next case starts its own, so the two
        // do not share a server or a log.
        engine::Object::Destroy(m->gameObject());
        world.Step(1);
    }
}

// Games 101 and 102 are installed and both games of the first page are taken as replacements. The
// reply completes only 201, which joins 103 in the promoted list, while 202 and the installed 102
// stay in their waiting lists as a pair.
TEST_F(PromotServerFlow, TwoInstalledGamesAreAskedForTogetherAndAPartialReplyKeepsOnePairWaiting) {
    ServerFixtures fixtures([](nlohmann::ordered_json& catalog) { EveryKindFor(catalog, {"201", "202"}); });
    LocalPromotionServer server(fixtures.Serving({.fault = "partial-resources"}));
    Use(server);
    Install({"com.example.harbourtruck", "com.example.citybus"});  // games 101 and 102
    PromotSystemManagers* m = StartManager();
    world.Step(1);
    // Collects each list handed to the requester, so a premature {103} before the replacement
    // would show up as an extra entry.
    Answers heard;
    m->GetPromotGameInfos(world.Create("List"),
                          [&](const PromotGameList* games) { heard.push_back(PromotFixtureGames::Ids(*games)); });
    ASSERT_TRUE(RunUntil([&] { return world.log().Contains("RequestAdditionResourceSuccess:"); }));

    const auto asked = Requests(server, kResourceApi);
    ASSERT_EQ(asked.size(), 1u) << "one request for both replacements";
    std::vector<std::string> ids;
    // The parsed body needs a name: looping directly over a member of a temporary would leave the
    // loop with a reference into a destroyed object.
    const nlohmann::json body = Body(asked[0]);
    for (const auto& g : body["game_ids"]) {
        ids.push_back(g.value("game_id", ""));
        // The types are sent as strings, not as numbers.
        EXPECT_EQ(g["resource_type"], nlohmann::json({"0", "1", "2", "3", "4"}));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"201", "202"}));
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames), (std::vector<std::string>{"103", "201"}));
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Addition), std::vector<std::string>{"202"});
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames_Installed), std::vector<std::string>{"102"});
    // The page held 201 and 202 and both were taken out, so nothing is left, even though 202 is
    // not promoted yet.
    EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), std::vector<std::string>{});
    EXPECT_EQ(heard, (Answers{{"103", "201"}})) << "the list reaches requesters with its replacement in place";
}

TEST_F(PromotServerFlow, ClicksWaitAMinuteAndGoTogether) {
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    // Half-second frames reach the minute quickly; four of them are two seconds of game time.
    world.set_frameTime(0.5);
    const auto a = PromotFixtureGames::Game("101", {T::Icon}), b = PromotFixtureGames::Game("103", {T::Icon});

    RunToTime(30.0f);
    m->AddClickEvent(a, {"1010"});
    EXPECT_TRUE(m->inSendingClickEventIds.empty()) << "held until a minute has passed";
    EXPECT_EQ(m->currentClickEventIds.size(), 1u);
    world.Step(4);
    EXPECT_EQ(Count(server, kClickApi), 0u);
    RunToTime(61.0f);
    // Time passing the minute sends nothing by itself. The next click triggers the send and takes
    // the held one along, so a single request carries both.
    m->AddClickEvent(b, {"1030", "1034"});
    // The sending list is also empty when nothing was ever sent, so the request count is needed to
    // know that the batch went out.
    ASSERT_TRUE(RunUntil([&] { return m->inSendingClickEventIds.empty() && Count(server, kClickApi) == 1; }));
    const auto sent = Body(Requests(server, kClickApi).at(0));
    // Each game has its own entry, in click order, with the resource ids of its click kept
    // together.
    EXPECT_EQ(sent["info"], nlohmann::json::parse(R"([{"game_id":"101","resource_ids":["1010"]},
                                                      {"game_id":"103","resource_ids":["1030","1034"]}])"));
    EXPECT_FALSE(sent.value("device_id", "").empty());
    EXPECT_TRUE(m->currentClickEventIds.empty());
}

// Six shows travel in four requests: A alone, which gets status 500, then A, B and C, then D, and
// finally E and F. A failed batch must be sent again, and a successful one must not be repeated.
TEST_F(PromotServerFlow, WithTheStatisticsFailingOnceEveryItemArrivesExactlyOnce) {
    LocalPromotionServer server({.failPath = kShowApi, .failTimes = 1});
    Use(server);
    PromotSystemManagers* m = StartManager();
    world.set_frameTime(0.5);
    // The same text serves as game id and resource id, so an arrival can be counted by its game
    // id.
    auto show = [&](const std::string& id) { m->AddDisplayedEvent(PromotFixtureGames::Game(id, {T::Icon}), {id}, nullptr, true); };
    auto settled = [&] { return !m->inSendingDisplayedEventIds.size() && Count(server, kShowApi) > 0; };

    RunToTime(61.0f);
    show("A");  // fails
    ASSERT_TRUE(RunUntil(settled));
    show("B");  // within the minute of that attempt: held
    EXPECT_EQ(Count(server, kShowApi), 1u);
    // More than a minute after the attempt made at about 61 s, so the next show may send again.
    RunToTime(122.0f);
    show("C");  // the failed batch goes with it
    ASSERT_TRUE(RunUntil([&] { return m->inSendingDisplayedEventIds.empty() && Count(server, kShowApi) == 2; }));

    // Without the gap: one send at a time, each posting only its own batch.
    m->minSendEventOffsetTime = 0.0f;
    show("D");
    show("E");  // D is on its way: E waits
    EXPECT_EQ(m->inSendingDisplayedEventIds.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return m->inSendingDisplayedEventIds.empty() && Count(server, kShowApi) == 3; }));
    // F triggers the next send, and the waiting E goes with it.
    show("F");
    ASSERT_TRUE(RunUntil([&] { return m->inSendingDisplayedEventIds.empty() && Count(server, kShowApi) == 4; }));
    // Extra frames give an unwanted further send the chance to appear in the counts below.
    world.Step(5);

    std::map<std::string, int> arrived;
    std::vector<int> statuses;
    for (const auto& r : Requests(server, kShowApi)) {
        statuses.push_back(r.value("status", 0));
        // Items in a refused request did not arrive. Counting them would give A two arrivals.
        if (r.value("status", 0) != 200) continue;
        const nlohmann::json body = Body(r);
        for (const auto& item : body["info"]) ++arrived[item.value("game_id", "")];
    }
    EXPECT_EQ(statuses, (std::vector<int>{500, 200, 200, 200}));
    EXPECT_EQ(arrived, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}}));
    EXPECT_TRUE(world.log().Contains("SendDisplayedEventFail:", LogType::Error));
    EXPECT_TRUE(m->currentDisplayedEventIds.empty());
}

// The real times of the manager's log lines that start with `prefix` (each line ends in its time).
std::vector<double> LineTimes(const engine::LogCapture& log, const std::string& prefix) {
    const std::string mark = " -> Time:";
    std::vector<double> times;
    // A search from position 0 that must match at 0 is a starts-with test. The last mark in the
    // line is used, so "x -> Time:12.5" gives 12.5. Each matching line has to carry the mark and a
    // number.
    for (const auto& e : log.Entries())
        if (e.message.rfind(prefix, 0) == 0) times.push_back(std::stod(e.message.substr(e.message.rfind(mark) + mark.size())));
    return times;
}

// The first half has a list waiting, so the manager retries by itself, after 2 s and then 4 s. The
// second half has nobody waiting, so the failed page rests until a list asks.
TEST_F(PromotServerFlow, AFailedPageIsAskedAgainAfterAGrowingWaitWhileAListWaits) {
    {
        LocalPromotionServer server({.failPath = kPageApi, .failTimes = 2});
        Use(server);
        PromotSystemManagers* m = StartManager();
        world.Step(1);
        PagingList list;
        list.Ask(m, world.Create("List"));
        ASSERT_TRUE(RunUntil([&] { return !list.answers.empty(); }, 30.0));
        std::vector<int> statuses;
        for (const auto& r : Requests(server, kPageApi)) statuses.push_back(r.value("status", 0));
        EXPECT_EQ(statuses, (std::vector<int>{500, 500, 200}));
        // Each wait counts from the failure, whatever the reply took.
        const auto asked = LineTimes(world.log(), "RequestUnPromotListFromServer : target Page 1");
        const auto failed = LineTimes(world.log(), "RequestUnPromotListFail:");
        ASSERT_EQ(asked.size(), 3u);
        ASSERT_EQ(failed.size(), 2u);
        EXPECT_NEAR(asked[1] - failed[0], 2.0, 0.05);
        EXPECT_NEAR(asked[2] - failed[1], 4.0, 0.05);
        EXPECT_EQ(list.answers, (Answers{{"201", "202"}}));
        engine::Object::Destroy(m->gameObject());
        world.Step(1);
    }
    // Nobody waiting: a failed page is not asked again, until a list comes.
    world.log().Clear();
    LocalPromotionServer server({.failPath = kPageApi, .failTimes = 1});
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntil([&] { return world.log().Contains("RequestUnPromotListFail:"); }));
    // Ten seconds of real time exceed both the 2 s and the 4 s wait, so a retry without a listener
    // would have been seen.
    const float until = engine::Time::realtimeSinceStartup() + 10.0f;
    world.set_frameTime(0.1);
    RunUntil([&] { return engine::Time::realtimeSinceStartup() >= until; }, 20.0);
    EXPECT_EQ(Count(server, kPageApi), 1u);
    PagingList list;
    list.Ask(m, world.Create("Late"));
    ASSERT_TRUE(RunUntil([&] { return !list.answers.empty(); }));
    EXPECT_EQ(list.answers, (Answers{{"201", "202"}}));
    // The late list caused exactly one more request, the one that succeeded.
    EXPECT_EQ(Count(server, kPageApi), 2u);
}

// A good server delivers page 1, then a faulty one answers the request for page 2. The stored
// lists must not change, and the page number must stay 2 so that the same page can be asked for
// again.
TEST_F(PromotServerFlow, BadPagesLeaveTheListsAsTheyWere) {
    for (const char* fault : {"code2001", "empty", "malformed"}) {
        SCOPED_TRACE(fault);
        LocalPromotionServer good;
        Use(good);
        world.log().Clear();
        PromotSystemManagers* m = StartManager();
        world.Step(1);
        PagingList list;
        engine::GameObject* item = world.Create("List");
        list.Ask(m, item);
        ASSERT_TRUE(RunUntil([&] { return !list.answers.empty(); }));

        // The next page comes from a server that answers badly.
        LocalPromotionServer bad({.fault = fault});
        Use(bad);
        list.Ask(m, item);
        // Both parts are needed: the request must have reached the bad server, and its answer must
        // have been judged a failure.
        ASSERT_TRUE(RunUntil([&] { return Count(bad, kPageApi) == 1 && world.log().Contains("RequestUnPromotListFail:"); }));
        world.Step(3);
        EXPECT_EQ(PromotFixtureGames::Ids(m->unPromotGames), (std::vector<std::string>{"201", "202"}));
        EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames), (std::vector<std::string>{"101", "102", "103"}));
        // A value of -1 would mean the fault was taken for the end of the games. The waiting flag
        // cannot show this, since it stays true after the end mark too.
        EXPECT_EQ(m->unPromotGamesCurrentPage, 2);
        EXPECT_EQ(list.answers.size(), 1u);
        EXPECT_TRUE(list.waiting) << "the list still waits for its window";
        engine::Object::Destroy(m->gameObject());
        world.Step(1);
    }
}

// The lower bound shows that expired links do lead to a new list, the upper one that the wait
// grows. A fixed wait of 10 s would allow about six lists in the minute.
TEST_F(PromotServerFlow, ExpiringLinksAskForABoundedNumberOfListsAMinute) {
    LocalPromotionServer server({.fault = "expired"});
    Use(server);
    StartManager();
    world.set_frameTime(0.05);
    RunToTime(60.0f);
    // The ready lists start the downloads themselves; each expired round waits longer.
    EXPECT_TRUE(world.log().Contains("PromotCache --> links expired; a new list in 10 s"));
    EXPECT_GE(Count(server, kListApi), 2u);
    EXPECT_LE(Count(server, kListApi), 3u);
}

}  // namespace
}  // namespace game::PromotSystem
