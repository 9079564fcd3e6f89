/*
 * Runs a promotion manager frame by frame against a small local web server, or a port with no
 * listener, and checks how start-up behaves. The flag is asked for first; the start-up statistic
 * and, if promotion is on, the promoted list follow, and then resources are downloaded. Results
 * are judged from the server's record of requests, the world's log and the manager's own lists.
 * The fixture owns a temporary data folder and a world, and its helpers step frames until a
 * condition holds or time runs out. The connector must be pointed at a server before the manager's
 * first frame, because that frame already sends.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/core/SceneGraph.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "tests/promotion/ServerFixtures.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using test_support::LocalPromotionServer;
using T = PromotResourceType;

// Count compares these paths whole with the server's record. If an endpoint changes and its
// constant does not, the checks that expect zero requests would pass without proving anything.
constexpr const char* kFlagApi = "/game/promote/enable";
constexpr const char* kListApi = "/game/promote/active/list";
constexpr const char* kStartApi = "/statistic/game/start";

using Fixtures = test_support::ServerFixtures;

LocalPromotionServer::Options Serving(const Fixtures& fixtures) { return fixtures.Serving(); }

// Builds the device settings from scratch on each call, so a caller names the full set of
// installed packages and not just the newly added one.
void Install(const std::vector<std::string>& packages) {
    engine::AndroidSettings device;
    device.installedPackages = packages;
    engine::AndroidBridge::Current().Configure(device);
}

// Keeps the list's order and its duplicates, so comparing the result checks order as well as
// membership. An empty slot becomes "null" instead of being dereferenced.
std::vector<std::string> Ids(const PromotGameList& games) {
    std::vector<std::string> ids;
    for (const auto& g : games) ids.push_back(g ? g->game_id : "null");
    return ids;
}

class PromotionStartUp : public ::testing::Test {
protected:
    // These flags are static and outlive a test. An in-flight mark left by a test that ended
    // during a request would make the next manager's first flag request fail with "Wait For Last
    // One Request". The members are already built when this body runs, so the data path can be
    // taken from the folder.
    PromotionStartUp() {
        ServerConnector::_inActioning = false;
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(data.path().string());
    }
    // Repeats the reset for tests outside this fixture that share the process; the world is still
    // alive at this point and is torn down afterwards.
    ~PromotionStartUp() override {
        ServerConnector::_inActioning = false;
        PromotDebug::SetDebug(false);
    }

    void Use(const LocalPromotionServer& server) { test_support::UseServer(server); }
    // A manager as its template sets it up; its first frame starts the conversation.
    PromotSystemManagers* StartManager() {
        // Nothing has been sent when this returns, so a test can still change limits or flags
        // before it steps the first frame. Fields not set here keep their class defaults.
        auto* m = world.Create("PromotSystemManagers")->AddComponent<PromotSystemManagers>();
        m->promotListResourceTypes = {T::Icon, T::InterstitialHouseAd, T::RectangleHouseAd, T::FullScreenHouseAd,
                                      T::ShortVideo};
        m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
        m->promotVideoResourceTypes = {T::ShortVideo};
        return m;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 15.0) {
        return test_support::RunFramesUntil(world, done, seconds);
    }
    // Searches the whole log, so a line written earlier satisfies it at once. A test that starts
    // several managers clears the log before each one.
    bool RunUntilLogged(const std::string& fragment) {
        return RunUntil([&] { return world.log().Contains(fragment); });
    }
    // Frames for a while longer, so that a late or repeated request would show.
    void Settle(double seconds = 0.3) { RunUntil([] { return false; }, seconds); }
    // Counts over the server's whole life. A test that needs the requests of one step takes the
    // count beforehand and compares the difference. A record with no path matches nothing.
    static size_t Count(const LocalPromotionServer& server, const std::string& path) {
        size_t n = 0;
        for (const auto& r : server.Requests())
            if (r.value("path", "") == path) ++n;
        return n;
    }
    // Counts log entries, not occurrences: an entry that holds the fragment twice adds one.
    size_t Lines(const std::string& fragment) {
        size_t n = 0;
        for (const auto& e : world.log().Entries())
            if (e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the folder still exists while the world shuts down.
    engine::testing::TempFolder data;
    engine::testing::World world;
};

TEST_F(PromotionStartUp, FlagStatisticAndPromotedListInServerOrder) {
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));
    // The counts below are exact, so frames run on first; checking right after the success line
    // could miss a duplicate request sent a moment later.
    Settle();

    EXPECT_TRUE(m->enablePromot());
    EXPECT_EQ(m->promotFlag->game_url, "https://play.google.com/store/apps/details?id=com.example.carpark");
    EXPECT_EQ(Ids(m->promotGames), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_EQ(m->promotGamesCount(), 3);
    EXPECT_TRUE(m->hasLoadPromotGameList());
    EXPECT_TRUE(m->promotGames_Installed.empty());
    EXPECT_EQ(Count(server, kFlagApi), 1u);
    EXPECT_EQ(Count(server, kStartApi), 1u);
    EXPECT_EQ(Count(server, kListApi), 1u);
    EXPECT_TRUE(world.log().Contains("RequestPromotFlagSuccess:{0000,success}"));
    EXPECT_TRUE(world.log().Contains("RequestPromotListSuccess:{0000,success}, game count:3"));
    // Each kind's candidates are the very records of the promoted list.
    ASSERT_FALSE(m->promotInterstitialGames.empty());
    EXPECT_EQ(m->promotInterstitialGames.front(), m->promotGames.front());
}

TEST_F(PromotionStartUp, CandidatesOfEachKind) {
    struct Case {
        const char* name;
        bool anyInterstitial;
        std::vector<std::string> interstitial, fullScreen, video;
    };
    // 101 carries every kind, 102 only an icon and a rectangle, 103 no rectangle.
    const std::vector<Case> cases = {
        {"marked games only", true, {"101", "103"}, {"101", "103"}, {"101", "103"}},
        // No game marked for interstitials: every game is a candidate before the per-kind culling.
        {"none marked", false, {"101", "103"}, {"101", "102", "103"}, {"101", "103"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixtures fixtures([&](nlohmann::ordered_json& catalog) {
            if (!c.anyInterstitial)
                for (auto& g : catalog["games"]) g["interstitial"] = false;
        });
        LocalPromotionServer server(Serving(fixtures));
        Use(server);
        // Without this the wait below would be met by the previous case's success line, and the
        // lists would be read before this manager had loaded them.
        world.log().Clear();
        PromotSystemManagers* m = StartManager();
        ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));
        EXPECT_EQ(Ids(m->promotInterstitialGames), c.interstitial);
        // Game 102 shows both steps. With marks in place it is missing here; with the marks
        // removed it appears, because its rectangle is enough for this list. It still stays out of
        // the interstitial and video lists, having neither of those kinds.
        EXPECT_EQ(Ids(m->promotFullScreenInterstitialGames), c.fullScreen);
        EXPECT_EQ(Ids(m->promotVideoGames), c.video);
        // One manager at a time: the old one is destroyed and the world stepped before the next
        // case starts its own.
        engine::Object::Destroy(m->gameObject());
        world.Step(1);
    }
}

TEST_F(PromotionStartUp, DisabledPromotionStillCountsTheStartUpAndAsksForNoList) {
    Fixtures fixtures([](nlohmann::ordered_json& catalog) { catalog["flag"]["enable_promote_other"] = false; });
    LocalPromotionServer server(Serving(fixtures));
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntilLogged("RequestPromotListFail:Has Disable Promot"));
    // The statistic travels separately from the list decision, so its arrival is waited for on its
    // own instead of being assumed once the failure line is logged.
    ASSERT_TRUE(RunUntil([&] { return Count(server, kStartApi) == 1; }));
    Settle();

    // No request together with one failure line shows that the manager itself turns the list down,
    // before anything is sent, and does not treat that as a failure worth retrying.
    EXPECT_EQ(Count(server, kListApi), 0u);
    EXPECT_EQ(Lines("RequestPromotListFail:"), 1u);
    EXPECT_FALSE(world.log().Contains("Retry RequestPromotListFromServer"));
    EXPECT_FALSE(m->enablePromot());
    EXPECT_EQ(m->promotGamesCount(), 0);
}

TEST_F(PromotionStartUp, ARefusalWithItsCodeIsNotAskedAgain) {
    LocalPromotionServer::Options refusing;
    refusing.code = "2001";
    LocalPromotionServer server(refusing);
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntilLogged("RequestPromotFlagFail:"));
    Settle();
    EXPECT_EQ(Count(server, kFlagApi), 1u);
    EXPECT_FALSE(world.log().Contains("Retry RequestPromotFlagFromServer"));
    // The mark is set although no retry was sent. It means that the one chance has been used up,
    // not that a second request went out.
    EXPECT_TRUE(m->hasRetryRequestPromotFlag);
    EXPECT_FALSE(m->enablePromot());
}

TEST_F(PromotionStartUp, FailuresAreRetriedOnceUnlessTheyNameTheRefusal) {
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    // Start-up has to finish first, so that its own flag request is not mistaken for a retry
    // caused by the failures fed in below.
    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));

    struct Case {
        std::string failure;
        bool retried;
    };
    // What matters is the reply's code field, not the digits. A body with code 2001 is a refusal
    // and ends there, while the same number as an HTTP status is an ordinary failure and gets its
    // retry.
    const std::vector<Case> cases = {
        {R"( www.Text {"code":"2001","msg":"refused"})", false},
        {"www.Error:HTTP 2001", true},
        {"www.Error:Couldn't connect to server", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        // The server and its record are shared by the cases, so each one measures from its own
        // starting count.
        const size_t flags = Count(server, kFlagApi);
        world.log().Clear();
        // Gives every case a fresh chance; otherwise only the first could retry, and the later
        // ones would find it used up.
        m->hasRetryRequestPromotFlag = false;
        m->RequestPromotFlagFail(c.failure);
        EXPECT_TRUE(m->hasRetryRequestPromotFlag);
        // A used-up retry never asks again.
        m->RequestPromotFlagFail(c.failure);
        // The wait proves that the retry arrives, and the exact count after settling proves that
        // it stays at one despite the second failure call.
        if (c.retried) {
            ASSERT_TRUE(RunUntil([&] { return Count(server, kFlagApi) == flags + 1; }));
        }
        Settle();
        EXPECT_EQ(Count(server, kFlagApi), flags + (c.retried ? 1 : 0));
        EXPECT_EQ(world.log().Contains("Retry RequestPromotFlagFromServer"), c.retried);
    }
}

TEST_F(PromotionStartUp, InstalledGamesAreSetAsideInServerOrder) {
    // The device names game 103's package first, yet the expected result runs 101, 102, 103, so
    // the order must come from the server's list.
    Install({"com.example.farmtractor", "com.example.harbourtruck", "com.example.citybus"});
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));

    EXPECT_TRUE(m->promotGames.empty());
    EXPECT_EQ(Ids(m->promotGames_Installed), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_TRUE(m->promotInterstitialGames.empty());
    EXPECT_TRUE(m->promotFullScreenInterstitialGames.empty());
    EXPECT_TRUE(m->promotVideoGames.empty());
    // Reads false even though the list arrived: with each game set aside as installed, an empty
    // promoted list does not count as loaded.
    EXPECT_FALSE(m->hasLoadPromotGameList());

    // Without culling the same list stays whole.
    m->set_cullInstalledGames(false);
    EXPECT_TRUE(world.log().Contains("Change cullInstalledGames from :True -> To False"));
    // A partial start-over is enough to bring the games back. The flag reply is kept, which the
    // single flag request at the end confirms.
    m->Init(false);
    ASSERT_TRUE(RunUntil([&] { return !m->promotGames.empty(); }));
    EXPECT_EQ(Ids(m->promotGames), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_EQ(Count(server, kFlagApi), 1u);
}

TEST_F(PromotionStartUp, InstallingTheLastPromotedGameAsksForTheListAgainOnTheNextScene) {
    // Leaves only 103 uninstalled, so that one further installation empties the promoted list.
    Install({"com.example.harbourtruck", "com.example.citybus"});
    LocalPromotionServer server;
    Use(server);
    PromotSystemManagers* m = StartManager();
    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));
    ASSERT_EQ(Ids(m->promotGames), std::vector<std::string>{"103"});

    // The player installs the last one, then moves on to another scene.
    Install({"com.example.harbourtruck", "com.example.citybus", "com.example.farmtractor"});
    world.Step(2);
    EXPECT_EQ(Ids(m->promotGames), std::vector<std::string>{"103"}) << "only a scene change checks again";
    // Taken before the scene change, so the later wait is met only by a resource reply that comes
    // after the list was emptied, not by one from the first start-up.
    const size_t replacedBefore = Lines("RequestAdditionResourceSuccess:");
    auto& graph = engine::SceneGraph::Current();
    // The manager reacts to the active scene changing; the single step after this is enough for
    // the check to run and for nowLoadScene to follow.
    graph.SetActiveScene(graph.CreateScene("Garage"));
    world.Step(1);
    EXPECT_TRUE(world.log().Contains("CheckAndRemoveInstallGames : Remove Count :1"));
    EXPECT_TRUE(world.log().Contains("CheckAndRemoveInstallGames : Empty Game List -->  Init :", LogType::Error));
    EXPECT_EQ(m->nowLoadScene, "Garage");
    EXPECT_TRUE(m->promotGames.empty());
    EXPECT_TRUE(m->promotVideoGames.empty());

    // The log is not cleared in this test, so the first start-up's line is one of the two. Waiting
    // for both counts means the second list was answered as well as requested.
    ASSERT_TRUE(RunUntil([&] { return Count(server, kListApi) == 2 && Lines("RequestPromotListSuccess:") == 2; }));
    Settle();
    EXPECT_EQ(Count(server, kFlagApi), 1u) << "the flag reply is kept";
    EXPECT_EQ(Count(server, kStartApi), 1u);
    EXPECT_TRUE(m->enablePromot());
    // All three are set aside; the first page's two games are tried in place of 101 and 102
    // (they lack the promoted kinds and go back to the other games), 103 waits for a partner.
    ASSERT_TRUE(RunUntil([&] { return Lines("RequestAdditionResourceSuccess:") > replacedBefore; }));
    EXPECT_EQ(Ids(m->promotGames_Installed), std::vector<std::string>{"103"});
    EXPECT_TRUE(m->promotGames.empty());
    EXPECT_EQ(Ids(m->unPromotGames), (std::vector<std::string>{"201", "202"}));
}

TEST_F(PromotionStartUp, AFlagRequestLeftHangingAndAnsweredTwiceStartsOneChain) {
    LocalPromotionServer::Options slow;
    slow.fault = "slow";
    slow.slowSeconds = 1.0;
    LocalPromotionServer server(slow);
    Use(server);
    PromotSystemManagers* m = StartManager();
    m->debugFlag = true;  // the client's debug lines show each reply
    // Two frames put the request on its way, while the server's one-second delay keeps the reply
    // from arriving before the start-over.
    world.Step(2);
    ASSERT_TRUE(ServerConnector::inActioning()) << "the first flag request is under way";

    // Starting over abandons it, but its in-flight mark stays: the next attempt fails at once
    // with "Wait For Last One Request", retries, and both attempts still reach the server.
    m->Init(true);
    // Read with no frame in between, so both refusals, the new attempt's and its retry's, happen
    // inside the Init call itself.
    EXPECT_EQ(Lines("RequestPromotFlagFail:Wait For Last One Request"), 2u);
    ASSERT_TRUE(RunUntil([&] { return Lines(std::string(kFlagApi) + " -> Result Text:") >= 2; }, 20.0));
    ASSERT_TRUE(RunUntil([&] { return Count(server, kListApi) == 1; }, 20.0));
    // Longer than the server's one-second delay, so a further delayed reply would still land
    // inside this window and upset the counts below.
    Settle(1.5);

    // Two replies were logged but one success: the second answer must not send another statistic
    // or list request.
    EXPECT_EQ(Lines("RequestPromotFlagSuccess:"), 1u);
    EXPECT_EQ(Count(server, kStartApi), 1u);
    EXPECT_EQ(Count(server, kListApi), 1u);
    EXPECT_EQ(Ids(m->promotGames), (std::vector<std::string>{"101", "102", "103"}));
}

TEST_F(PromotionStartUp, StartUpPrunesTheCacheAndTheManagersQueueFillsIt) {
    LocalPromotionServer server;
    Use(server);
    // Three pictures left by earlier runs, oldest first; the limit keeps two.
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::vector<std::string> planted = {"0_1old.png", "0_2mid.png", "0_3new.png"};
    for (size_t i = 0; i < planted.size(); ++i) {
        const std::string path = PromotCache::CachesDir() + planted[i];
        ASSERT_TRUE(engine::File::WriteAllText(path, planted[i]));
        // Sets the ages explicitly, since files written moments apart could share a timestamp.
        // Index 0 becomes three hours old, index 1 two hours and index 2 one hour, so a limit of
        // two removes the first.
        std::filesystem::last_write_time(path, now - std::chrono::hours(3 - static_cast<int>(i)));
    }
    PromotSystemManagers* m = StartManager();
    // Both limits must be in place before the step below, because pruning and the hand-over to the
    // queue happen in the manager's first frame.
    m->maxImageCacheResourceCount = 2;
    m->maxResourceLoading = 1;
    world.Step(1);
    EXPECT_FALSE(std::filesystem::exists(PromotCache::CachesDir() + planted[0]));
    EXPECT_TRUE(std::filesystem::exists(PromotCache::CachesDir() + planted[1]));
    EXPECT_TRUE(std::filesystem::exists(PromotCache::CachesDir() + planted[2]));
    EXPECT_EQ(m->loadQueue.maxResourceLoading, 1) << "the template's limits reach the queue";

    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));
    ASSERT_FALSE(m->promotGames.empty());
    const auto record = m->promotGames.front()->GetResource(T::Icon, true);
    ASSERT_NE(record, nullptr);
    // Passing true asks for the download and yields its loader. Passing false, as further down,
    // only looks one up and gives null when the queue knows none.
    const auto loader = m->loadQueue.GetResourceLoader(true, record);
    ASSERT_NE(loader, nullptr);
    // Waits for either final state, so a failed download is reported at once with the loader's own
    // description instead of running into the time limit.
    ASSERT_TRUE(RunUntil([&] {
        return loader->state == PromotResourceInfoLoaderState::Success ||
               loader->state == PromotResourceInfoLoaderState::Failed;
    }));
    ASSERT_EQ(loader->state, PromotResourceInfoLoaderState::Success) << loader->ToString();
    const std::string cached = PromotCache::CachesDir() + loader->GetCacheFileName();
    ASSERT_TRUE(std::filesystem::exists(cached));
    EXPECT_EQ(engine::Digest::Md5HexOfFile(cached), record->md5);

    // A partial start-over keeps what was fetched; a full one forgets it (the file stays).
    m->Init(false);
    // Compares the loader object itself, so a fresh loader for the same record would not pass.
    EXPECT_EQ(m->loadQueue.GetResourceLoader(false, record), loader);
    m->Init(true);
    EXPECT_EQ(m->loadQueue.GetResourceLoader(false, record), nullptr);
    EXPECT_TRUE(std::filesystem::exists(cached));
}

TEST_F(PromotionStartUp, ReadyListsAreRefreshedTenSecondsAfterADownload) {
    PromotServerSettings s;
    // With nobody answering on this port no list can arrive, which leaves the countdown as the
    // only thing that could empty the set.
    s.port = 1;
    ServerConnector::Configure(s);
    PromotSystemManagers* m = StartManager();
    m->requireAutoFreshResourceTypes = {T::Icon};
    // A quarter second is exact in binary, so forty frames add up to ten seconds with no rounding:
    // 39 frames reach 9.75 and the 40th reaches 10.
    world.set_frameTime(0.25);
    world.Step(1);  // the first frame starts over, and starting over forgets what was downloaded
    EXPECT_TRUE(m->requireAutoFreshResourceTypes.empty());

    m->requireAutoFreshResourceTypes = {T::Icon};
    // At scale zero a countdown on scaled time would never move, so the refresh below could not
    // happen.
    engine::Time::set_timeScale(0.0f);  // the countdown runs on unscaled time
    world.Step(39);
    EXPECT_FALSE(m->requireAutoFreshResourceTypes.empty());
    world.Step(1);
    EXPECT_TRUE(m->requireAutoFreshResourceTypes.empty());
    // Firing puts the countdown back to its full interval, ready for the next download.
    EXPECT_FLOAT_EQ(m->autoFreshResourceTypeTimeLeft, m->autoFreshResourceTypeTimeInterval);
}

TEST_F(PromotionStartUp, WithNoServerTheGameStartsQuietlyWithPromotionOff) {
    // Nothing listens on the shipped settings' port in the tests.
    PromotServerSettings s;
    s.port = 1;
    ServerConnector::Configure(s);
    PromotSystemManagers* m = StartManager();
    // The first attempt and its single retry make two failure lines. Settling afterwards gives a
    // third one time to show.
    ASSERT_TRUE(RunUntil([&] { return Lines("RequestPromotFlagFail:") == 2; }));
    Settle();
    EXPECT_EQ(Lines("RequestPromotFlagFail:"), 2u) << "one retry, then nothing";
    EXPECT_FALSE(m->enablePromot());
    EXPECT_FALSE(m->hasLoadPromotGameList());
}

// Against each way a server can misbehave, a manager whose every resource is asked for each
// frame, as the house views ask, sends a bounded number of requests for ten minutes of play,
// writes no huge line and stays small.
TEST_F(PromotionStartUp, AHostileServerGetsBoundedRequestsAndTheGameStaysSmall) {
    // The request numbers are upper bounds, while the logged fragment has to appear; without it a
    // fault that never took effect would pass unnoticed.
    struct Case {
        const char* fault;
        size_t flags, lists;  // at most
        const char* logged;   // names the fault
    };
    // Faults that spoil the flag reply allow two flag requests, the first and its retry, and never
    // get as far as a list. Those that strike downloads leave flag and list intact, so one of each
    // is enough. Expiring links allow six lists: the first and five renewals.
    const Case cases[] = {
        {"redirect-host", 2, 0, "www.Error:Redirect not followed: HTTP/1.1 307 Temporary Redirect"},
        {"deep", 2, 0, "nested deeper than 64 levels"},
        {"oversize", 2, 0, "www.Error:Reply larger than 33554432 bytes"},
        {"long-link", 1, 1, "download refused, a link of 10"},
        {"endless", 1, 1, "download failed (Reply larger than "},
        // A new list on each of five doubling waits, then no more.
        {"expired", 1, 6, "links keep expiring; no new list is asked for until the next start"},
    };
    // Fixes the game time of a frame: 600 * 20 frames of 0.05 seconds make the 600 seconds, or ten
    // minutes, played in each case.
    world.set_frameTime(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        LocalPromotionServer server({.fault = c.fault});
        Use(server);
        world.log().Clear();
        PromotSystemManagers* m = StartManager();
        for (int frame = 0; frame < 600 * 20; ++frame) {
            for (const auto& game : m->promotGames)
                for (const auto& resource : game->resources) m->loadQueue.GetResourceLoader(true, resource);
            // Game time advances by a fixed step however fast the loop spins, so this wait gives
            // real network traffic a chance to move between frames.
            engine::WebRequestSystem::Current().WaitForActivity(2);
            world.Step(1);
        }
        EXPECT_TRUE(world.log().Contains(c.logged));
        EXPECT_LE(Count(server, kFlagApi), c.flags);
        EXPECT_LE(Count(server, kListApi), c.lists);
        for (const auto& r : server.Requests()) EXPECT_EQ(r.value("host", ""), "127.0.0.1") << r.value("path", "");
        // On failure only the first 200 characters are printed, so an oversized line does not
        // flood the test report as well.
        for (const auto& e : world.log().Entries()) EXPECT_LT(e.message.size(), 2048u) << e.message.substr(0, 200);
        engine::Object::Destroy(m->gameObject());
        world.Step(1);
    }
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's shadow memory and quarantine are no measure of the game's
    // On Linux ru_maxrss is the peak of the whole process in kilobytes, so the limit of 102400 is
    // 100 MB and also covers tests that ran earlier in the same process.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak resident kilobytes";
#endif
}

// The shipped hub and manager templates, reading the server's store pages.
TEST_F(PromotionStartUp, TheHubOpensTheStorePagesTheServerNames) {
    LocalPromotionServer server;
    Use(server);
    engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
    RegisterGameTypes(world.engine().types());
    // These statics outlive a test, so they are put back to true before the Instance calls below
    // bring up the hub and the manager.
    SDKManager::firstInit = true;
    CorvaneAdsManagers::firstInit = true;
    PromotSystemManagers::firstInit = true;

    SDKManager* hub = SDKManager::Instance();
    ASSERT_NE(hub, nullptr);
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(RunUntilLogged("RequestPromotListSuccess:"));
    EXPECT_EQ(Ids(m->promotInterstitialGames), (std::vector<std::string>{"101", "103"}));
    // The shipped template leaves 103 out here, whereas the fixture's hand-built manager accepts
    // it, so the two expectations must not be merged.
    EXPECT_EQ(Ids(m->promotFullScreenInterstitialGames), (std::vector<std::string>{"101"}));

    EXPECT_EQ(hub->GetGameMarketUrl(), "https://play.google.com/store/apps/details?id=com.example.carpark");
    hub->ShowGameRatePage();
    EXPECT_TRUE(hub->IsRatemeDisabled());
    hub->GoToPublisherPage();
    // Compares the complete list of opened pages in call order, so an extra page, such as one
    // opened by GetGameMarketUrl, would fail here too.
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=com.example.carpark",
                                        "https://play.google.com/store/apps/dev?id=5700313618786177705"}));
    // The root is set through a static call and would otherwise carry over into later tests.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game::PromotSystem
